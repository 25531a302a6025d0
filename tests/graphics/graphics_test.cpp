/*
 * Checks how cGraphics picks a display mode, starts frames, survives resets and passes state to
 * the device, mostly against a recording device that notes each call as text. A test usually
 * creates the fixture, clears the calls made by creation, runs one operation and compares the
 * recorded calls in order. The mode and present parameter tests call free functions and need no
 * device.
 */
#include "graphics/graphics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/config.h"
#include "support/graphics_fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using testing_support::GraphicsFixture;

// One request with the screen it has to fit and the window size that should come out.
struct WindowedCase {
    int width, height, screenWidth, screenHeight, expectedWidth, expectedHeight;
};

TEST(ChooseDisplayMode, WindowedSizesFitTheScreen) {
    // A window that does not fit is made 100 pixels smaller than the screen on the limiting side,
    // and the other side follows at 4:3, rounded down. On 1024x768 the width becomes 924 and the
    // height 924 * 3 / 4 = 693; on 1280x720 the height becomes 620 and the width 620 * 4 / 3 =
    // 826. A request that fits, such as 800x600 on 1920x1080, is kept.
    const WindowedCase cases[] = {
        {1024, 768, 1024, 768, 924, 693},
        {1024, 768, 1280, 720, 826, 620},
        {800, 600, 1920, 1080, 800, 600},
        {1024, 768, 1024, 600, 666, 500},
    };
    for (const WindowedCase& c : cases) {
        platform::RecordingRenderSystem system;
        system.desktop = {c.screenWidth, c.screenHeight};
        DisplaySettings settings;
        settings.width = c.width;
        settings.height = c.height;
        settings.windowed = true;
        const DisplaySettings mode = ChooseDisplayMode(settings, system);
        EXPECT_EQ(mode.width, c.expectedWidth) << c.screenWidth << "x" << c.screenHeight;
        EXPECT_EQ(mode.height, c.expectedHeight) << c.screenWidth << "x" << c.screenHeight;
    }
}

TEST(ChooseDisplayMode, FullScreenNarrowsWidthHeightDepthAndRate) {
    using platform::DisplayMode;
    using platform::SurfaceFormat;
    platform::RecordingRenderSystem system;
    system.modes[SurfaceFormat::R5G6B5] = {{1600, 1200, 60, SurfaceFormat::R5G6B5}};
    // The entries differ in one property at a time, so each narrowing step has something to choose
    // between: two widths, two heights at width 1600, and two rates at 1600x1200.
    system.modes[SurfaceFormat::X8R8G8B8] = {{1024, 768, 60, SurfaceFormat::X8R8G8B8},
                                             {1600, 900, 75, SurfaceFormat::X8R8G8B8},
                                             {1600, 1200, 60, SurfaceFormat::X8R8G8B8},
                                             {1600, 1200, 85, SurfaceFormat::X8R8G8B8}};
    DisplaySettings settings;  // full screen 1024x768x32
    EXPECT_EQ(ChooseDisplayMode(settings, system).width, 1024);

    settings.width = 1280;  // no such width: the widest, then the height within it
    settings.height = 900;
    DisplaySettings mode = ChooseDisplayMode(settings, system);
    EXPECT_EQ(mode.width, 1600);
    // The height is looked for only among modes of the width already chosen: 1280 is not offered,
    // so 1600 is taken, and 900 then matches the 1600x900 entry exactly.
    EXPECT_EQ(mode.height, 900);

    settings.height = 1200;
    settings.bpp = 16;
    mode = ChooseDisplayMode(settings, system);
    EXPECT_EQ(mode.height, 1200);
    EXPECT_EQ(mode.bpp, 16);  // bpp, position and window flag are not changed

    settings.bpp = 32;
    // Hands the narrowing a single list that mixes depths, which the lists above, kept by format,
    // do not do.
    EXPECT_EQ(NarrowDisplayModes(settings, {{1600, 1200, 60, SurfaceFormat::X8R8G8B8},
                                            {1600, 1200, 85, SurfaceFormat::R5G6B5}})
                  .width,
              1600);
}

// An empty mode list must not lose the request: the size passes through unchanged instead of
// becoming zero.
TEST(ChooseDisplayMode, NoModesKeepTheRequestedSize) {
    platform::RecordingRenderSystem system;
    DisplaySettings settings;
    settings.width = 800;
    settings.height = 600;
    const DisplaySettings mode = ChooseDisplayMode(settings, system);
    EXPECT_EQ(mode.width, 800);
    EXPECT_EQ(mode.height, 600);
}

TEST(MakePresentParams, BackBufferFormatFollowsBppInFullScreen) {
    using platform::SurfaceFormat;
    // Full screen maps 16, 24 and 32 bits to a format of their own, and a depth without a mapping,
    // such as 8, gives Unknown. In a window the format is Unknown whatever the depth.
    const std::pair<int, SurfaceFormat> cases[] = {{16, SurfaceFormat::R5G6B5},
                                                   {24, SurfaceFormat::R8G8B8},
                                                   {32, SurfaceFormat::A8R8G8B8},
                                                   {8, SurfaceFormat::Unknown}};
    for (const auto& [bpp, format] : cases) {
        DisplaySettings mode;
        mode.bpp = bpp;
        EXPECT_EQ(MakePresentParams(mode, nullptr).backBufferFormat, format) << bpp;
        mode.windowed = true;
        EXPECT_EQ(MakePresentParams(mode, nullptr).backBufferFormat, SurfaceFormat::Unknown);
    }
    const auto params = MakePresentParams(DisplaySettings{}, nullptr);
    EXPECT_TRUE(params.autoDepthStencil);
    // The depth format carries 8 stencil bits, which stencil drawing on the back buffer depends
    // on.
    EXPECT_EQ(params.depthStencilFormat, SurfaceFormat::D24S8);
    EXPECT_FALSE(params.vsync);
}

// A back buffer size, the viewport it should get and whether bars are left at the sides.
struct ViewportCase {
    int width, height;
    platform::Viewport expected;
    bool pillarbox;
};

TEST(Graphics, ViewportIsACentred43PartOfWideBackBuffers) {
    // The viewport of a wide buffer is height * 4 / 3 rounded down and centred: 800 gives 1066,
    // and (1280 - 1066) / 2 = 107 on the left. The 1200x800 case pins the limit, since a ratio of
    // exactly 1.5 already counts as wide; 1280x1024 is narrower than 4:3 and keeps the whole
    // buffer.
    const ViewportCase cases[] = {
        {1280, 800, {107, 0, 1066, 800, 0, 1}, true},
        {1280, 1024, {0, 0, 1280, 1024, 0, 1}, false},
        {1024, 768, {0, 0, 1024, 768, 0, 1}, false},
        {1200, 800, {67, 0, 1066, 800, 0, 1}, true},  // exactly 1.5
    };
    for (const ViewportCase& c : cases) {
        GraphicsFixture fixture;
        ASSERT_TRUE(fixture.Create(c.width, c.height));
        EXPECT_EQ(fixture.graphics().GetViewport(), c.expected) << c.width << "x" << c.height;
        // The device must have been given the same viewport that the graphics object reports.
        EXPECT_EQ(fixture.device().GetViewport(), c.expected);
        EXPECT_EQ(fixture.graphics().IsPillarboxed(), c.pillarbox);
    }
}

TEST(Graphics, BeginFrameClearsTheWholeBufferThenSetsTheFrameStates) {
    GraphicsFixture fixture;
    ASSERT_TRUE(fixture.Create(1280, 800));
    // Drops the calls recorded during creation, so the list below starts with the frame itself.
    fixture.device().ClearCalls();
    fixture.graphics().BeginFrame();
    // A clear reaches only the current viewport, so the whole buffer is selected first, or the
    // side bars would keep the previous frame. The 4:3 viewport comes back before the scene
    // begins.
    std::vector<std::string> expected = {
        "SetViewport(0, 0, 1280, 800, 0, 1)",
        "Clear(3, ff000000, 1, 0) viewport 0 0 1280 800",
        "SetViewport(107, 0, 1066, 800, 0, 1)",
        "BeginScene()",
        "SetRenderState(AlphaBlendEnable, 1)",
        "SetRenderState(SrcBlend, 5)",
        "SetRenderState(DestBlend, 6)",
        "SetTextureStageState(0, TextureTransformFlags, 2)",
        "SetTextureStageState(0, TexCoordIndex, 0)",
        "SetRenderState(ZEnable, 1)",
        "SetRenderState(ZWriteEnable, 1)",
        "SetRenderState(Lighting, 0)",
        "SetRenderState(Ambient, 4294967295)",
    };
    // Filters are expected on all eight stages, including those that are switched off afterwards.
    for (int stage = 0; stage < 8; ++stage) {
        expected.push_back("SetSamplerState(" + std::to_string(stage) + ", MinFilter, 2)");
        expected.push_back("SetSamplerState(" + std::to_string(stage) + ", MagFilter, 2)");
    }
    // Starts at 1 because stage 0 stays in use for drawing. With 13 fixed calls, 16 for filters
    // and 14 here, the frame start makes exactly 43 calls, and an extra or reordered one fails the
    // match.
    for (int stage = 1; stage < 8; ++stage) {
        expected.push_back("SetTextureStageState(" + std::to_string(stage) + ", ColorOp, 1)");
        expected.push_back("SetTextureStageState(" + std::to_string(stage) + ", AlphaOp, 1)");
    }
    EXPECT_THAT(fixture.device().CallTexts(), ElementsAreArray(expected))
        << fixture.device().Dump();
    EXPECT_TRUE(fixture.graphics().IsStageInUse(0));
    EXPECT_FALSE(fixture.graphics().IsStageInUse(1));
    EXPECT_EQ(fixture.graphics().GetTriangleCount(), 0);
    EXPECT_EQ(fixture.graphics().GetCurrentCamera(), nullptr);
}

TEST(Graphics, BeginFrameWithoutPillarboxClearsOnce) {
    GraphicsFixture fixture;
    ASSERT_TRUE(fixture.Create(1024, 768));
    fixture.device().ClearCalls();
    fixture.graphics().BeginFrame();
    const auto calls = fixture.device().CallTexts();
    // Stops the test before the two indexed reads below if too little was recorded.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], "Clear(3, ff000000, 1, 0) viewport 0 0 1024 768");
    EXPECT_EQ(calls[1], "BeginScene()");
}

// Records what each list member is told, interleaved with the device's resets.
class Listener : public cDirectXGraphicsObject {
public:
    // Joins the list on construction and leaves it on destruction, so the object is told of resets
    // exactly while it lives and the list keeps no pointer to a dead one.
    Listener(std::vector<std::string>& log, std::string name) : m_log(log), m_name(name) {
        GraphicsObjectList::Join(this);
    }
    ~Listener() override { GraphicsObjectList::Leave(this); }
    void OnLostDevice() override { m_log.push_back(m_name + " lost"); }
    void OnResetDevice() override { m_log.push_back(m_name + " reset"); }

private:
    // Refers to the test's own vector, which therefore has to be declared before the listeners and
    // outlive them.
    std::vector<std::string>& m_log;
    std::string m_name;
};

TEST(Graphics, ResetTellsTheListFrontToBackBeforeAndAfter) {
    GraphicsFixture fixture;
    ASSERT_TRUE(fixture.Create(1024, 768));
    std::vector<std::string> log;
    // Construction order is list order. Both are told of the loss before either hears of the
    // reset, so every owner has released its resources by the time the device resets.
    Listener first(log, "first"), second(log, "second");
    const int resetsBefore = fixture.device().ResetCount();
    DisplaySettings settings;
    settings.width = 800;
    settings.height = 600;
    settings.windowed = true;
    ASSERT_TRUE(fixture.graphics().Reset(settings));
    EXPECT_THAT(log, ElementsAre("first lost", "second lost", "first reset", "second reset"));
    EXPECT_EQ(fixture.device().ResetCount(), resetsBefore + 1);
    EXPECT_EQ(fixture.graphics().GetSettingsInUse(), settings);
    EXPECT_EQ(fixture.graphics().GetBackBuffer()->Desc().width, 800);
    // Depth is on again after the reset, in the graphics object's own flag and in the device state
    // alike.
    EXPECT_TRUE(fixture.graphics().IsDepthOn());
    EXPECT_EQ(fixture.device().States().Get(platform::RenderState::ZEnable), 1u);
}

TEST(Graphics, FailedResetSkipsTheResetNoticesAndForgetsTheSurfaces) {
    GraphicsFixture fixture;
    ASSERT_TRUE(fixture.Create(1024, 768));
    std::vector<std::string> log;
    Listener listener(log, "listener");
    fixture.device().SimulateLoss(platform::RenderResult::DeviceNotReset);
    // Fails just the next reset, so the later retry can succeed.
    fixture.device().FailResets(1);
    EXPECT_FALSE(fixture.graphics().IsDeviceReady());
    EXPECT_FALSE(fixture.graphics().Reset(fixture.graphics().GetSettingsInUse()));
    // The loss notice goes out before the reset is tried, and the reset notice only follows
    // success. Until then the back buffer and depth surface are null, and callers have to allow
    // for that.
    EXPECT_THAT(log, ElementsAre("listener lost"));
    EXPECT_EQ(fixture.graphics().GetBackBuffer(), nullptr);
    EXPECT_EQ(fixture.graphics().GetDepthStencilSurface(), nullptr);
    // Nothing to restore: no call reaches the device.
    fixture.device().ClearCalls();
    fixture.graphics().SetRenderTarget(nullptr);
    EXPECT_THAT(fixture.device().CallTexts(), IsEmpty());

    // Reactivation retries; this time it works.
    fixture.window().Activate(true);
    EXPECT_TRUE(fixture.graphics().IsDeviceReady());
    // The retry sends the loss notice again, so OnLostDevice may run twice before one
    // OnResetDevice and must cope with resources that are already released.
    EXPECT_THAT(log, ElementsAre("listener lost", "listener lost", "listener reset"));
}

TEST(Graphics, ActivationResetsOnlyALostDevice) {
    GraphicsFixture fixture;
    ASSERT_TRUE(fixture.Create(1024, 768));
    const int resets = fixture.device().ResetCount();
    // Three activations, of which only the last may reset: the device is ready at the first, the
    // window is being deactivated at the second, and at the third a lost device meets an activated
    // window.
    fixture.window().Activate(true);
    fixture.device().SimulateLoss(platform::RenderResult::DeviceLost);
    fixture.window().Activate(false);
    EXPECT_EQ(fixture.device().ResetCount(), resets);
    fixture.window().Activate(true);
    EXPECT_EQ(fixture.device().ResetCount(), resets + 1);
}

// The window has one owner that sets its mode once per create or reset: a full-screen start
// goes full screen, not full screen, windowed, full screen.
TEST(Graphics, CreateStartsWindowedAndResetsIntoTheRequestedMode) {
    GraphicsFixture fixture;
    fixture.system().modes[platform::SurfaceFormat::X8R8G8B8] = {
        {1024, 768, 60, platform::SurfaceFormat::X8R8G8B8}};
    DisplaySettings settings;  // full screen 1024x768
    ASSERT_TRUE(fixture.graphics().Create(settings));
    // The window is told its mode once, although the device is made windowed and then reset. The
    // device's own reset list below shows that second step.
    EXPECT_THAT(fixture.window().modes, ElementsAre("0,0 1024x768 fullscreen"));
    EXPECT_THAT(fixture.device().CallsStartingWith("Reset("),
                ElementsAre("Reset(1024, 768, fullscreen)"));
    EXPECT_FALSE(fixture.device().Params().windowed);
    EXPECT_EQ(fixture.graphics().GetScreenRect().width, 1024);
    settings.windowed = true;
    ASSERT_TRUE(fixture.graphics().Reset(settings));
    EXPECT_THAT(fixture.window().modes,
                ElementsAre("0,0 1024x768 fullscreen", "0,0 1024x768 windowed"));
}

TEST(Graphics, FatalWhenNoDeviceCanBeMade) {
    GraphicsFixture fixture;
    fixture.system().failCreate = true;
    // The failure is thrown as a std::string, so a handler for std::exception would not catch it.
    EXPECT_THROW(fixture.Create(1024, 768), std::string);
}

TEST(Graphics, ConfigurationKeysAreSavedAndBound) {
    // Set before the fixture exists, because the graphics object takes up stored values when it is
    // constructed. The height is not set here and shows the default of 768.
    cConfig::Instance()->SetValue("video.width", "800");
    cConfig::Instance()->SetValue("video.window", "true");
    GraphicsFixture fixture;
    EXPECT_EQ(fixture.graphics().GetRequestedSettings().width, 800);
    EXPECT_TRUE(fixture.graphics().GetRequestedSettings().windowed);
    EXPECT_EQ(fixture.graphics().GetRequestedSettings().height, 768);
    EXPECT_THAT(cConfig::Instance()->GetSavedKeys(),
                ElementsAre("video.x", "video.y", "video.width", "video.height", "video.bpp",
                            "video.window"));
    // A key changed later reaches the requested settings directly through the binding, without a
    // new graphics object.
    cConfig::Instance()->SetValue("video.height", "600");
    EXPECT_EQ(fixture.graphics().GetRequestedSettings().height, 600);
}

TEST(Graphics, QuadIndicesWrapEvery16384Quads) {
    GraphicsFixture fixture;
    ASSERT_TRUE(fixture.Create(1024, 768));
    cIndexBuffer& quads = fixture.graphics().GetQuadIndexBuffer();
    // 180000 indices are 30000 quads of two triangles, six indices each.
    ASSERT_EQ(quads.GetUsed(), 180000u);
    const uint16_t* all = quads.Lock(0, 0);
    ASSERT_NE(all, nullptr);
    EXPECT_THAT(std::vector<uint16_t>(all, all + 6), ElementsAre(0, 1, 2, 2, 3, 0));
    EXPECT_THAT(std::vector<uint16_t>(all + 6, all + 12), ElementsAre(4, 5, 6, 6, 7, 4));
    // Indices are 16 bits wide and a quad has four vertices, so 16384 quads use up all 65536
    // values and the next one starts at 0 again. Whoever draws past that point has to move the
    // base vertex along.
    EXPECT_THAT(std::vector<uint16_t>(all + 16384 * 6, all + 16384 * 6 + 6),
                ElementsAre(0, 1, 2, 2, 3, 0));
    // The last quad is number 29999 - 16384 = 13615 after the wrap, and 13615 * 4 = 54460.
    EXPECT_THAT(std::vector<uint16_t>(all + 29999 * 6, all + 29999 * 6 + 6),
                ElementsAre(54460, 54461, 54462, 54462, 54463, 54460));
    quads.Unlock();
}

TEST(Graphics, DrawsSetStageZeroAndCountTriangles) {
    GraphicsFixture fixture;
    ASSERT_TRUE(fixture.Create(1024, 768));
    platform::RecordingDevice& device = fixture.device();
    // Room for eight vertices of 24 bytes, matching the stride below and the vertex count of the
    // indexed draw.
    auto buffer = device.CreateVertexBuffer(24 * 8, platform::kUsageWriteOnly, 0x142,
                                            platform::Pool::Managed);
    device.SetStreamSource(buffer, 0, 24);
    device.SetFVF(0x142);
    fixture.graphics().GetQuadIndexBuffer().Select();
    fixture.graphics().BeginFrame();
    device.ClearCalls();
    fixture.graphics().DrawTriangles(0, 2);
    fixture.graphics().DrawIndexedTriangles(8, 4);
    // The count adds up over both kinds of draw, 2 + 4, since BeginFrame set it to zero.
    EXPECT_EQ(fixture.graphics().GetTriangleCount(), 6);
    EXPECT_THAT(device.CallsStartingWith("Draw"),
                ElementsAre("DrawPrimitive(0, 2)", "DrawIndexedPrimitive(0, 0, 8, 0, 4)"));
    // Each recorded call carries the pipeline state of that moment, so this looks at what the draw
    // saw and not at what was set later.
    const platform::PipelineKey& key = device.Calls().back().key;
    EXPECT_EQ(key.Stage(0, platform::StageState::ColorOp), platform::kTopModulate);
    EXPECT_EQ(key.Stage(0, platform::StageState::ColorArg2), platform::kTaDiffuse);
    EXPECT_EQ(key.Stage(0, platform::StageState::AlphaOp), platform::kTopModulate);
    EXPECT_EQ(key.Stage(0, platform::StageState::AlphaArg2), platform::kTaDiffuse);
    EXPECT_EQ(key.ActiveStages(), 1);
    // The second draw found stage 0 set up: only the draw reached the device.
    device.ClearCalls();
    fixture.graphics().DrawTriangles(0, 2);
    // Stage setup is remembered between draws; repeating it would show up here as extra state
    // calls.
    EXPECT_THAT(device.CallTexts(), ElementsAre("DrawPrimitive(0, 2)"));
}

TEST(Graphics, EnableDepthSetsBothStates) {
    GraphicsFixture fixture;
    ASSERT_TRUE(fixture.Create(1024, 768));
    fixture.device().ClearCalls();
    fixture.graphics().EnableDepth(false);
    EXPECT_FALSE(fixture.graphics().IsDepthOn());
    // Testing and writing are switched together: with only the test turned off, the pair would no
    // longer match the single flag read back above.
    EXPECT_THAT(fixture.device().CallTexts(),
                ElementsAre("SetRenderState(ZEnable, 0)", "SetRenderState(ZWriteEnable, 0)"));
}

TEST(Graphics, ClipRectPlanesFaceIntoTheBox) {
    GraphicsFixture fixture;
    ASSERT_TRUE(fixture.Create(1024, 768));
    BoundingBox box;
    box.min = Vec3{100, 200, -10};
    box.max = Vec3{300, 500, 10};
    fixture.graphics().SetClipRect(true, box);
    const platform::RenderStateBlock& states = fixture.device().States();
    // 15 has the lowest four bits set, one for each side of the rectangle.
    EXPECT_EQ(states.Get(platform::RenderState::ClipPlaneEnable), 15u);
    struct Probe {
        Vec3 point;
        bool inside;
    };
    // One point inside and one just past each side: 99 and 301 in x, 199 and 501 in y. The last
    // lies far outside the box's z range and still counts as inside, because depth is not clipped.
    const Probe probes[] = {{{200, 300, 0}, true},  {{99, 300, 0}, false},
                            {{301, 300, 0}, false}, {{200, 199, 0}, false},
                            {{200, 501, 0}, false}, {{200, 300, 500}, true}};
    for (const Probe& probe : probes) {
        bool inside = true;
        for (int i = 0; i < 4; ++i) {
            const float* p = states.ClipPlane(i);
            // A point is inside when no plane gives a negative value, so a plane facing the wrong
            // way would reject the first probe.
            inside = inside &&
                     p[0] * probe.point.x + p[1] * probe.point.y + p[2] * probe.point.z + p[3] >= 0;
        }
        EXPECT_EQ(inside, probe.inside) << probe.point.x << "," << probe.point.y;
    }
    fixture.graphics().SetClipRect(false, box);
    EXPECT_EQ(states.Get(platform::RenderState::ClipPlaneEnable), 0u);
}

TEST(Graphics, BackBufferTargetRestoresThePillarboxViewport) {
    GraphicsFixture fixture;
    ASSERT_TRUE(fixture.Create(1280, 800));
    auto target =
        fixture.device().CreateTexture(256, 256, platform::kUsageRenderTarget,
                                       platform::SurfaceFormat::X8R8G8B8, platform::Pool::Default);
    fixture.graphics().SetRenderTarget(target->Level0());
    // Selecting a texture gives the device a viewport of the texture's size, which is why
    // returning to the back buffer has to put the narrower one back.
    EXPECT_EQ(fixture.device().GetViewport().width, 256u);
    // Null stands for the back buffer.
    fixture.graphics().SetRenderTarget(nullptr);
    EXPECT_EQ(fixture.device().GetViewport(), fixture.graphics().GetViewport());
    EXPECT_EQ(fixture.device().GetRenderTarget(), fixture.graphics().GetBackBuffer());
    const BoundingBox box = fixture.graphics().GetViewportBox();
    EXPECT_EQ(box.min.x, 107.0f);
    // The right edge is the left bar plus the viewport width, 107 + 1066.
    EXPECT_EQ(box.max.x, 1173.0f);
    EXPECT_EQ(box.max.y, 800.0f);
    EXPECT_EQ(box.max.z, 1.0f);
}

TEST(Graphics, WorldMatrixFeedsTheWorldViewProjection) {
    GraphicsFixture fixture;
    ASSERT_TRUE(fixture.Create(1024, 768));
    Matrix viewProjection = kIdentityMatrix;
    viewProjection._11 = 2.0f;
    fixture.graphics().SetViewProjectionMatrix(viewProjection);
    Matrix world = kIdentityMatrix;
    world._41 = 5.0f;
    fixture.graphics().SetWorldMatrix(world);
    // The world matrix is applied first, so its translation of 5 is scaled by 2 to 10. Multiplied
    // the other way round, the translation would stay 5.
    EXPECT_EQ(fixture.graphics().GetWorldViewProjectionMatrix()._41, 10.0f);
    // Element 12 is _41 when the matrix is laid out row by row; the device gets the plain world
    // matrix, not the product.
    EXPECT_EQ(fixture.device().States().Transform(platform::TransformType::World)[12], 5.0f);
    // Each new matrix on either side shows in the product read after it.
    world._41 = 7.0f;
    fixture.graphics().SetWorldMatrix(world);
    EXPECT_EQ(fixture.graphics().GetWorldViewProjectionMatrix()._41, 14.0f);
    viewProjection._11 = 3.0f;
    fixture.graphics().SetViewProjectionMatrix(viewProjection);
    // Both sides have changed by now, 7 * 3 = 21, so a product kept from an earlier read would be
    // caught.
    EXPECT_EQ(fixture.graphics().GetWorldViewProjectionMatrix()._41, 21.0f);
}

}  // namespace
