// Textures on the recording device: pictures on surfaces of their own size and the texture
// matrix, alpha textures, stage application, screen targets across resets and bad files.
#include "graphics/texture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <thread>

#include "core/log.h"
#include "core/resources/resource_manager.h"
#include "font_fixtures.h"
#include "graphics/texture_resource.h"
#include "image_fixtures.h"
#include "platform/render_resources.h"
#include "support/graphics_fixture.h"
#include "support/temp_dir.h"

namespace {

using image_fixtures::Bytes;

// Every test starts with its own 800x600 device and an empty list of resources. Members are
// destroyed in reverse order of declaration, so `owned` goes first: the resources are deleted
// while the graphics fixture and the directory with their files still exist. Keep `owned` last.
class TextureTest : public testing::Test {
protected:
    void SetUp() override {
        // Add looks resource types up by file extension, so they have to be registered before a
        // test body runs.
        RegisterGraphicsResourceTypes();
        ASSERT_TRUE(fixture.Create(800, 600));
    }

    // Level 0 of the texture as 0xAARRGGBB.
    uint32_t Texel(cTexture& texture, int x, int y) {
        // A failed lock returns before the unlock, so LockLevel0 and UnlockLevel0 stay paired.
        // Rows are found through the pitch the lock reports, not through the texture's width.
        const TextureLock lock = texture.LockLevel0();
        EXPECT_NE(lock.bits, nullptr);
        if (lock.bits == nullptr) return 0;
        uint32_t argb = 0;
        const uint8_t* p = lock.bits + y * lock.pitch + x * 4;
        // Byte k goes to bits 8k and up, so the result doesn't depend on the machine's byte order:
        // 33 22 11 ff in memory gives 0xff112233.
        for (int k = 0; k < 4; ++k) argb |= uint32_t{p[k]} << (8 * k);
        texture.UnlockLevel0();
        return argb;
    }

    // A registered resource of the type the file's extension names, owned by the test.
    cTextureResource* Add(const std::string& file, const Bytes& bytes) {
        // "lamp.aimg" is written to the temporary directory, "aimg" picks the type and "lamp"
        // becomes the resource's name. The resource is neither loaded nor registered here; a test
        // does that itself when it needs it.
        ResourceSource source;
        source.path = dir.Write(file, std::string(bytes.begin(), bytes.end())).string();
        const std::string extension = file.substr(file.rfind('.') + 1);
        cResource* resource = cResourceManager::Instance()->CreateResourceByExtension(
            extension, file.substr(0, file.rfind('.')), source);
        // Ownership is taken before the cast, so a resource of another type is still deleted with
        // the fixture while the caller gets null.
        owned.emplace_back(resource);
        return dynamic_cast<cTextureResource*>(resource);
    }

    testing_support::GraphicsFixture fixture;
    testing_support::TempDir dir;
    std::vector<std::unique_ptr<cResource>> owned;
};

TEST_F(TextureTest, PictureKeepsItsOwnSizeAndTheIdentityMatrix) {
    // Neither 100 nor 60 is a power of two, so a texture that rounded its size up would show in
    // the width, the rectangle and the pitch. Marking two opposite corners also catches a picture
    // that is flipped or scaled.
    Image image = image_fixtures::Solid(100, 60, 0xff112233);
    const uint32_t corners[2] = {0xff445566, 0xff778899};  // B, G, R, A in memory
    std::memcpy(image.Pixel(0, 0), &corners[0], 4);
    std::memcpy(image.Pixel(99, 59), &corners[1], 4);
    const cTexture fromImage(image, kFormatNone, true);
    cTexture texture(image_fixtures::Png(image), kFormatNone, true);
    // The cast gives both list elements the same pointer type, which the braced list needs;
    // `texture` itself stays non-const because Texel takes a non-const reference.
    for (const cTexture* made : {&fromImage, static_cast<const cTexture*>(&texture)}) {
        ASSERT_FALSE(made->IsEmpty());
        EXPECT_EQ(made->GetDesc().width, 100);
        EXPECT_EQ(made->GetDesc().height, 60);
        EXPECT_EQ(made->GetRect(), (TextureRect{0, 0, 100, 60}));
        EXPECT_EQ(made->GetMatrix(), kIdentityMatrix);
        EXPECT_EQ(made->GetFormatCode(), kFormatA8R8G8B8);
        EXPECT_TRUE(made->HasAlpha());
        EXPECT_EQ(made->GetPool(), platform::Pool::Managed);
        EXPECT_TRUE(made->GetDeviceTexture()->IsPicture());
    }
    const TextureLock lock = texture.LockLevel0();
    // 100 pixels of 4 bytes, with no padding at the end of a row.
    EXPECT_EQ(lock.pitch, 400);
    EXPECT_EQ(lock.height, 60);
    texture.UnlockLevel0();
    EXPECT_EQ(Texel(texture, 0, 0), 0xff445566u);
    EXPECT_EQ(Texel(texture, 99, 59), 0xff778899u);
    EXPECT_EQ(Texel(texture, 50, 30), 0xff112233u);
}

// One texture fails because its bytes are no picture, the other because of its width of 100000.
// Both must end in the same state, with a zero rectangle but a usable identity matrix, so callers
// can query them without testing for failure first.
TEST_F(TextureTest, EmptyTextureAfterAnyFailure) {
    const cTexture notAnImage(Bytes{'n', 'o'}, kFormatNone, true);
    const cTexture tooLarge(100000, 16, kFormatA8R8G8B8, platform::Pool::Managed, false);
    for (const cTexture* texture : {&notAnImage, &tooLarge}) {
        EXPECT_TRUE(texture->IsEmpty());
        EXPECT_EQ(texture->GetRect(), TextureRect{});
        EXPECT_EQ(texture->GetFormatCode(), kFormatNone);
        EXPECT_FALSE(texture->HasAlpha());
        EXPECT_EQ(texture->GetMatrix(), kIdentityMatrix);
    }
    fixture.device().ClearCalls();
    // Applying an empty texture still makes a call: it binds null, so the stage doesn't go on
    // sampling the texture bound before.
    notAnImage.Apply(0);
    EXPECT_EQ(fixture.device().CallsStartingWith("SetTexture("),
              std::vector<std::string>{"SetTexture(0, null)"});
}

TEST_F(TextureTest, StagesAboveZeroPassColourAndModulateAlphaAndDisableWhileInUse) {
    cTexture texture(image_fixtures::Png(image_fixtures::Solid(4, 4, ~0u)), kFormatNone, true);
    // In-use flags last for a frame, so the test begins one to have stage 2 unused for the first
    // DisableStage.
    fixture.graphics().BeginFrame();
    auto& device = fixture.device();
    device.ClearCalls();
    DisableStage(2);  // not in use yet: nothing
    EXPECT_TRUE(device.Calls().empty());
    texture.Apply(2);
    EXPECT_TRUE(fixture.graphics().IsStageInUse(2));
    // The comparison is exact and in order, so an extra state set on stage 2 fails it too. The
    // prefix leaves out the SetTexture call.
    EXPECT_EQ(device.CallsStartingWith("SetTextureStageState(2"),
              (std::vector<std::string>{"SetTextureStageState(2, ColorOp, 2)",
                                        "SetTextureStageState(2, ColorArg1, 1)",
                                        "SetTextureStageState(2, AlphaOp, 4)",
                                        "SetTextureStageState(2, AlphaArg1, 1)",
                                        "SetTextureStageState(2, AlphaArg2, 2)"}));
    device.ClearCalls();
    DisableStage(2);
    DisableStage(2);  // the flag stays set until the next frame
    DisableStage(0);  // stage 0 belongs to the drawing calls
    // Disabling doesn't clear the in-use flag, so the second DisableStage(2) sends the same three
    // calls again and DisableStage(0) adds none: six calls in all. CallTexts is compared whole, so
    // a stray call of another kind would show.
    const std::vector<std::string> once = {"SetTextureStageState(2, ColorOp, 1)",
                                           "SetTextureStageState(2, AlphaOp, 1)",
                                           "SetTexture(2, null)"};
    std::vector<std::string> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(device.CallTexts(), twice);
}

TEST_F(TextureTest, OffsetGoesThroughTheAppliedMatrixOnly) {
    cTexture texture(image_fixtures::Png(image_fixtures::Solid(100, 60, ~0u)), kFormatNone, true);
    fixture.device().ClearCalls();
    // The offset goes into _31 and _32 of the matrix sent to the device, while the texture's own
    // matrix keeps 0 there. Offsets therefore don't add up from one Apply to the next. 0.5 and
    // 0.25 are exact in binary, which lets the recorded text be searched for them.
    texture.Apply(0, 0.5f, 0.25f);
    const Matrix applied = texture.MatrixWithOffset(0.5f, 0.25f);
    EXPECT_FLOAT_EQ(applied._31, 0.5f);
    EXPECT_FLOAT_EQ(applied._32, 0.25f);
    EXPECT_EQ(texture.GetMatrix()._31, 0.0f);
    const auto transforms = fixture.device().CallsStartingWith("SetTransform(3,");
    ASSERT_EQ(transforms.size(), 1u);
    EXPECT_NE(transforms[0].find("0.5 0.25"), std::string::npos) << transforms[0];
}

TEST_F(TextureTest, ScreenTargetFollowsTheBackBufferThroughAReset) {
    std::unique_ptr<cTexture> target(cTexture::CreateScreenTarget());
    ASSERT_FALSE(target->IsEmpty());
    EXPECT_TRUE(target->IsRenderTarget());
    EXPECT_EQ(target->GetDesc().width, 800);
    EXPECT_TRUE(GraphicsObjectList::Contains(target.get()));
    // The target is left bound on purpose of the check that follows: the reset has to succeed even
    // while the device is drawing into it.
    fixture.graphics().SetRenderTarget(target.get());
    EXPECT_EQ(fixture.device().GetRenderTarget()->Texture(), target->GetDeviceTexture());

    DisplaySettings bigger;
    bigger.width = 1024;
    bigger.height = 768;
    bigger.windowed = true;
    ASSERT_TRUE(fixture.graphics().Reset(bigger));
    ASSERT_FALSE(target->IsEmpty());
    // The same cTexture object now has the new back buffer's size, so a holder of the pointer
    // needn't create the target again after a reset.
    EXPECT_EQ(target->GetDesc().width, 1024);
    EXPECT_EQ(target->GetDesc().height, 768);
    EXPECT_EQ(target->GetRect(), (TextureRect{0, 0, 1024, 768}));

    fixture.graphics().SetRenderTarget(static_cast<cTexture*>(nullptr));
    EXPECT_EQ(fixture.device().GetRenderTarget(), fixture.graphics().GetBackBuffer());
    // Kept only as an address to look up once the object is gone; it must not be dereferenced
    // after the reset of `target`.
    const cTexture* raw = target.get();
    target.reset();
    EXPECT_FALSE(GraphicsObjectList::Contains(raw));
}

// A render-target visual makes its target when its model is set, which a builder thread does
// while the main thread may reset the device: no target is ever alive outside the list.
TEST_F(TextureTest, ResetsSucceedWhileABuilderThreadMakesAndDeletesScreenTargets) {
    std::atomic<bool> stop{false};
    std::atomic<int> made{0};
    std::thread builder([&] {
        while (!stop) {
            std::unique_ptr<cTexture> target(cTexture::CreateScreenTarget());
            // The copy shares the target's device texture, so two objects hold it for a moment.
            // Being declared later, the copy is destroyed first.
            cTexture copy;
            copy = *target;
            ++made;
        }
    });
    while (made == 0) std::this_thread::yield();
    // By now the builder has made at least one target, so the loop below doesn't run through
    // before the thread has started.
    font_fixtures::LogLines log;
    int failed = 0;
    constexpr int kResets = 1500;
    // Odd rounds ask for 1024x768 and even ones for 800x600, so from the second round on the size
    // changes each time. Failures are counted and checked after the join.
    for (int i = 0; i < kResets; ++i) {
        DisplaySettings settings;
        settings.windowed = true;
        settings.width = i % 2 ? 1024 : 800;
        settings.height = i % 2 ? 768 : 600;
        if (!fixture.graphics().Reset(settings)) ++failed;
    }
    // The flag has to be set before the join, or the builder would loop for good. Returning early
    // above this point would destroy a joinable thread, which ends the whole process.
    stop = true;
    builder.join();
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(log.Count("default-pool resources alive"), 0u);
}

TEST_F(TextureTest, AssignmentSharesAndSurvivesSelfAssignment) {
    cTexture a(image_fixtures::Png(image_fixtures::Solid(3, 5, ~0u)), kFormatNone, true);
    cTexture b;
    b = a;
    EXPECT_EQ(b.GetDeviceTexture(), a.GetDeviceTexture());
    EXPECT_EQ(b.GetRect(), a.GetRect());
    EXPECT_EQ(b.GetMatrix(), a.GetMatrix());
    // Through the reference both sides of the assignment are the same object; `b` must still hold
    // the shared texture afterwards.
    cTexture& self = b;
    b = self;
    EXPECT_EQ(b.GetDeviceTexture(), a.GetDeviceTexture());
}

struct AlphaCase {
    const char* name;
    // A function rather than the bytes, so the mask is encoded when its test runs and not while
    // the parameter list is built.
    std::function<Bytes()> mask;
    uint32_t expected[3];  // texels (0,0), (3,3) and (7,7) of the 8x8 colour image
};

class AlphaTextureTest : public TextureTest, public testing::WithParamInterface<AlphaCase> {};

TEST_P(AlphaTextureTest, MaskGreyBecomesAlpha) {
    // The colour image's own alpha, 0x80, differs from the 0xff, 0x00 and 0x60 the masks give, so
    // a texel the mask didn't touch can be told from one it did.
    const Bytes colour = image_fixtures::Png(image_fixtures::Solid(8, 8, 0x80102030));
    cTextureResource* resource = Add("lamp.aimg", image_fixtures::Aimg(colour, GetParam().mask()));
    ASSERT_NE(resource, nullptr);
    EXPECT_STREQ(resource->GetTypeName(), "alpha_texture");
    ASSERT_TRUE(resource->Load());
    cTexture& texture = *resource->GetTexture();
    EXPECT_EQ(Texel(texture, 0, 0), GetParam().expected[0]);
    EXPECT_EQ(Texel(texture, 3, 3), GetParam().expected[1]);
    EXPECT_EQ(Texel(texture, 7, 7), GetParam().expected[2]);
}

// The smaller mask is 4x4 on an 8x8 picture and isn't stretched: texels (0,0) and (3,3) lie under
// it and get 0x60, while (7,7) lies outside and keeps 0x80. An empty mask likewise leaves the
// alpha alone. In each case red, green and blue stay 10 20 30.
INSTANTIATE_TEST_SUITE_P(
    Masks, AlphaTextureTest,
    testing::Values(
        AlphaCase{"white", [] { return image_fixtures::Png(image_fixtures::Solid(8, 8, ~0u)); },
                  {0xff102030, 0xff102030, 0xff102030}},
        AlphaCase{"black",
                  [] { return image_fixtures::Png(image_fixtures::Solid(8, 8, 0xff000000)); },
                  {0x00102030, 0x00102030, 0x00102030}},
        // Grey is the mean of blue, green and red: (0x30 + 0x60 + 0x90) / 3 = 0x60.
        AlphaCase{"smaller",
                  [] { return image_fixtures::Png(image_fixtures::Solid(4, 4, 0xff906030)); },
                  {0x60102030, 0x60102030, 0x80102030}},
        AlphaCase{"none", [] { return Bytes{}; }, {0x80102030, 0x80102030, 0x80102030}}),
    [](const testing::TestParamInfo<AlphaCase>& info) { return std::string(info.param.name); });

struct BadFile {
    const char* file;
    std::function<Bytes()> bytes;
    // True doesn't mean there is a picture: bytes that can't be decoded still load, as an empty
    // texture. The two false cases are .aimg files whose size fields reach past the end of the
    // file.
    bool loads;  // what Load reports
};

class BadTextureFile : public TextureTest, public testing::WithParamInterface<BadFile> {};

// A static list lets the log callbacks work without capturing anything. It outlives each test, so
// a test clears it before hooking the log.
std::vector<std::string>& LoggedLines() {
    static std::vector<std::string> lines;
    return lines;
}

TEST_P(BadTextureFile, GivesAnEmptyTextureAndALogLine) {
    cTextureResource* resource = Add(GetParam().file, GetParam().bytes());
    ASSERT_NE(resource, nullptr);
    LoggedLines().clear();
    cLog::SetDebugOutput([](const std::string& line) { LoggedLines().push_back(line); });
    EXPECT_EQ(resource->Load(), GetParam().loads);
    // The hook is taken off before the lines are examined, so it doesn't stay in place for later
    // tests.
    cLog::SetDebugOutput(nullptr);
    const std::string name = GetParam().file;
    const std::string base = name.substr(0, name.find('.'));
    EXPECT_TRUE(std::any_of(LoggedLines().begin(), LoggedLines().end(), [&](const std::string& l) {
        return l.find(base) != std::string::npos;
    })) << "no log line names " << base;
    // Even when Load reports false there is a texture object, only an empty one; it is Unload that
    // makes GetTexture return null.
    ASSERT_NE(resource->GetTexture(), nullptr);
    EXPECT_TRUE(resource->GetTexture()->IsEmpty());
    EXPECT_TRUE(resource->Unload());
    EXPECT_EQ(resource->GetTexture(), nullptr);
}

Bytes Cut(Bytes bytes, size_t keep) {
    // The minimum keeps resize from growing the data with zeros when `keep` exceeds its size.
    bytes.resize(std::min(keep, bytes.size()));
    return bytes;
}

// The four-byte size claims 0xfffffff0 bytes of colour image, and a single byte follows it.
Bytes ColourSizePastTheEnd() {
    Bytes out;
    image_fixtures::AppendU32(out, 0xfffffff0u);
    out.push_back(1);
    return out;
}

// The mask is declared as eight bytes long, but the last four are cut off; the colour image before
// it is whole, so only the mask's size is at fault.
Bytes MaskSizePastTheEnd() {
    const Bytes colour = image_fixtures::Png(image_fixtures::Solid(2, 2, ~0u));
    Bytes out = image_fixtures::Aimg(colour, Bytes(8, 0));
    return Cut(out, out.size() - 4);
}

// The cuts fall after the headers: 50 bytes go beyond a PNG's signature and IHDR chunk (33 bytes),
// and 130 leave two bytes after a DDS file's 128-byte header. The failure therefore comes from
// missing picture data, not from an unknown format.
INSTANTIATE_TEST_SUITE_P(
    Files, BadTextureFile,
    testing::Values(
        BadFile{"junk.png", [] { return Bytes{'n', 'o', 't'}; }, true},
        BadFile{"cut.png", [] { return Cut(image_fixtures::Png(image_fixtures::Solid(8, 8, ~0u)), 50); }, true},
        BadFile{"cut.dds", [] { return Cut(image_fixtures::DdsArgb32(), 130); }, true},
        BadFile{"colour.aimg", ColourSizePastTheEnd, false},
        BadFile{"mask.aimg", MaskSizePastTheEnd, false},
        BadFile{"bad.aimg", [] { return image_fixtures::Aimg({'x'}, {}); }, true}),
    [](const testing::TestParamInfo<BadFile>& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so "cut.png"
        // becomes "cut_png".
        std::string name = info.param.file;
        name[name.find('.')] = '_';
        return name;
    });

TEST_F(TextureTest, TextureTypesAndExtensionsAreRegistered) {
    for (const char* file : {"a.bmp", "a.jpg", "a.png", "a.dds", "a.tga"}) {
        // One byte of content is enough, since the type comes from the extension and these files
        // are never loaded here.
        cTextureResource* resource = Add(file, Bytes{1});
        ASSERT_NE(resource, nullptr) << file;
        EXPECT_STREQ(resource->GetTypeName(), "texture");
    }
    cTextureResource* registered = Add("sky.png", image_fixtures::Png(image_fixtures::Solid(2, 2, ~0u)));
    registered->Register();
    cTextureResource* found = GetTexture("sky");
    EXPECT_EQ(found, registered);
    ASSERT_NE(found->GetTexture(), nullptr);
    EXPECT_FALSE(found->GetTexture()->IsEmpty());
    // Gives back the reference the lookup took, before the resource is unregistered. The object
    // itself lives on in `owned`.
    cResourceManager::Instance()->ReleaseResource(found);
    registered->Unregister();
    LoggedLines().clear();
    cLog::SetDebugOutput([](const std::string& line) { LoggedLines().push_back(line); });
    EXPECT_EQ(GetTexture("sky"), nullptr);
    cLog::SetDebugOutput(nullptr);
    // Exactly one line: a failed lookup reports the missing name once.
    ASSERT_EQ(LoggedLines().size(), 1u);
    EXPECT_NE(LoggedLines()[0].find("itexture[sky] not found"), std::string::npos) << LoggedLines()[0];
}

// An empty colour image ends the load at once, with or without a mask size after it: the
// texture already held stays.
TEST_F(TextureTest, AnAimgWithAnEmptyColourImageKeepsTheTextureHeld) {
    const Bytes colour = image_fixtures::Png(image_fixtures::Solid(2, 2, ~0u));
    cTextureResource* resource = Add("lamp.aimg", image_fixtures::Aimg(colour, {}));
    ASSERT_TRUE(resource->Load());
    const cTexture* held = resource->GetTexture();
    ASSERT_NE(held, nullptr);
    ASSERT_FALSE(held->IsEmpty());
    Bytes onlyTheSize;
    image_fixtures::AppendU32(onlyTheSize, 0);
    // The first file is nothing but a zero size; the second has a real picture in the mask's
    // place, which must not be taken for the colour.
    for (const Bytes& bytes : {onlyTheSize, image_fixtures::Aimg({}, colour)}) {
        // Overwrites the file the resource was created from, so the next Load reads the new bytes
        // through the same path.
        dir.Write("lamp.aimg", std::string(bytes.begin(), bytes.end()));
        EXPECT_TRUE(resource->Load());
        EXPECT_EQ(resource->GetTexture(), held);
        EXPECT_FALSE(resource->GetTexture()->IsEmpty());
    }
}

}  // namespace
