// The model file: a hand-written file of known bytes, writer round trips, the table of bad
// files, and the model resource.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

#include "core/files/memory_stream.h"
#include "core/resource_fixtures.h"
#include "core/resources/resource_handle.h"
#include "graphics/model/model.h"
#include "graphics/model/model_reader.h"
#include "graphics/model/model_resource.h"
#include "graphics/model/model_writer.h"
#include "model_fixtures.h"

namespace {

using namespace model_test;

// Builds file contents by hand, so that reader tests do not depend on the writer being right.
// Calls append in file order and return the object, which lets a record be written as one chain.
class Bytes {
public:
    Bytes& U32(uint32_t v) {
        // Shifting puts the low byte first whatever the host's byte order: 0x102 becomes 02 01 00
        // 00.
        for (int i = 0; i < 4; ++i) m_bytes.push_back(uint8_t(v >> (8 * i)));
        return *this;
    }
    Bytes& F32(float f) {
        uint32_t v;
        // Copies the float's bit pattern; a cast would turn 0.5 into the integer 0.
        std::memcpy(&v, &f, 4);
        return U32(v);
    }
    Bytes& U16(uint16_t v) {
        m_bytes.push_back(uint8_t(v));
        m_bytes.push_back(uint8_t(v >> 8));
        return *this;
    }
    // Text is stored as a 32-bit length followed by the characters, with no terminator, so "wall"
    // takes 8 bytes.
    Bytes& Text(const std::string& s) {
        U32(uint32_t(s.size()));
        m_bytes.insert(m_bytes.end(), s.begin(), s.end());
        return *this;
    }
    const std::vector<uint8_t>& get() const { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
};

// The static textured quad, byte by byte: bounds, shader, format, vertices, indices, one
// material naming "wall", nine empty sections, an empty sprite sheet and no texture ranges.
std::vector<uint8_t> HandWrittenQuad() {
    Bytes b;
    b.F32(-50).F32(-50).F32(0).F32(50).F32(50).F32(0);
    // The 80 is the size of the vertex data in bytes: 4 vertices of 5 floats of 4 bytes each.
    b.Text("").U32(0x102).U32(80);
    const float vertices[4][5] = {
        {-50, -50, 0, 0, 1}, {-50, 50, 0, 0, 0}, {50, 50, 0, 1, 0}, {50, -50, 0, 1, 1}};
    for (const auto& vertex : vertices) {
        for (float f : vertex) b.F32(f);
    }
    b.U32(6);
    for (uint16_t i : {0, 1, 2, 2, 3, 0}) b.U16(i);
    // The leading 1 counts materials, the 2 is the triangle count, and the last 1 counts the
    // texture names that follow.
    b.U32(1).U32(0).U32(2).U32(0).U32(0).U32(0).U32(1).Text("wall");
    for (int i = 0; i < 9; ++i) b.U32(0);
    b.F32(0).F32(0).U32(0).U32(0).U32(0);
    return b.get();
}

// Reads a file that is expected to be good. A refusal is recorded with the reader's message but
// does not stop the test, because ASSERT macros cannot be used in a function that returns a value.
ModelData Read(const std::vector<uint8_t>& bytes) {
    ModelData data;
    std::string error;
    EXPECT_TRUE(ReadModelData(bytes.data(), bytes.size(), data, error)) << error;
    return data;
}

TEST(ModelFile, HandWrittenStaticQuadReadsAndWritesBackTheSameBytes) {
    const std::vector<uint8_t> bytes = HandWrittenQuad();
    // Checking the size first separates a slip in the hand-written bytes from a fault in the
    // reader.
    ASSERT_EQ(bytes.size(), 224u);
    const ModelData data = Read(bytes);
    EXPECT_EQ(data.bounds.min, Vec3(-50, -50, 0));
    EXPECT_EQ(data.bounds.max, Vec3(50, 50, 0));
    EXPECT_EQ(data.vertexFormat, 0x102u);
    EXPECT_EQ(data.vertexData.size(), 80u);
    EXPECT_EQ(VertexOf(data.vertexData.data(), 3).u, 1.0f);
    EXPECT_EQ(data.indices, (std::vector<uint16_t>{0, 1, 2, 2, 3, 0}));
    ASSERT_EQ(data.materials.size(), 1u);
    EXPECT_EQ(data.materials[0].triangleCount, 2u);
    EXPECT_EQ(data.materials[0].textureNames, std::vector<std::string>{"wall"});
    EXPECT_TRUE(data.animationSets.empty() && data.morphChannels.empty());
    EXPECT_EQ(data.textureAnimation.frameCount, 0u);
    // This writes the fixture's quad rather than the data just read, so the fixture, the writer
    // and the hand-written bytes are all shown to agree.
    EXPECT_EQ(WriteModelData(Quad(100, 100)), bytes);
}

// Compares two frame trees by name, bone index and child order. The sizes are compared first so
// that b[i] stays in range, and the recursion ends at frames without children.
bool SameFrames(const std::vector<ModelFrameDesc>& a, const std::vector<ModelFrameDesc>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].name != b[i].name || a[i].boneIndex != b[i].boneIndex ||
            !SameFrames(a[i].children, b[i].children)) {
            return false;
        }
    }
    return true;
}

TEST(ModelFile, EverySectionSurvivesARoundTrip) {
    // The strip fixture leaves several optional parts empty, so they are filled in here; an empty
    // list would survive a round trip even if its contents were never written.
    ModelData skinned = SkinnedStrip();
    skinned.shaderName = "tint";
    skinned.bones[1].offset._41 = 7;
    skinned.bones[1].offset._14 = 5;  // not stored: the fourth column always reads 0, 0, 0, 1
    ModelMaterial& material = skinned.materials[0];
    material.textureKeys.resize(1);
    material.textureKeys[0][2] = {TextureKey{{1, 2, 3}, 0.5f}};
    material.indexList = {4, 5};
    material.textureMatrices = {kIdentityMatrix};
    material.textureNames = {"a", "", "b"};
    const ModelData back = Read(WriteModelData(skinned));
    EXPECT_EQ(back.shaderName, "tint");
    EXPECT_EQ(back.vertexData, skinned.vertexData);
    EXPECT_EQ(back.materials[0].textureKeys[0][2][0].value, Vec3(1, 2, 3));
    EXPECT_EQ(back.materials[0].indexList, material.indexList);
    EXPECT_EQ(back.materials[0].textureNames, material.textureNames);
    EXPECT_EQ(back.boneNames, skinned.boneNames);
    EXPECT_EQ(back.bones[0].influences.size(), 4u);
    EXPECT_EQ(back.bones[1].offset._41, 7.0f);
    EXPECT_EQ(back.bones[1].offset._14, 0.0f);
    EXPECT_EQ(back.bones[1].offset._44, 1.0f);
    EXPECT_TRUE(SameFrames(back.frames, skinned.frames));
    EXPECT_EQ(back.animationSets.at("wave").end, 1.0f);
    EXPECT_EQ(back.keyTimes, skinned.keyTimes);
    // Exact equality is right even for a rounded value such as 0.70710678, since the file holds
    // the float's own bits.
    EXPECT_EQ(back.tracks[1].rotations[1].z, skinned.tracks[1].rotations[1].z);
    EXPECT_EQ(back.tracks[0].scales[1], Vec3(2, 2, 2));

    const ModelData morph = Read(WriteModelData(Morph(1.5f, true)));
    EXPECT_EQ(morph.morphChannels[1].component, uint32_t(kMorphTexCoord1));
    // The third key's third corner has x = 50 * (2 + 1) = 150.
    EXPECT_EQ(morph.morphChannels[0].keys[2][2], Vec3(150, 50, 0));
    EXPECT_EQ(morph.morphKeyTimes.size(), 3u);
    EXPECT_EQ(morph.morphRanges.at("open").duration, 1.5f);
    EXPECT_TRUE(morph.morphRanges.at("open").loop);

    const ModelData sheet = Read(WriteModelData(Sheet(16, "walk", {0, 8, 1, true})));
    EXPECT_EQ(sheet.textureAnimation.frameCount, 16u);
    EXPECT_EQ(sheet.textureAnimation.columns, 4u);
    EXPECT_EQ(sheet.textureAnimation.ranges.at("walk").last, 8.0f);
}

TEST(ModelFile, ARepeatedRangeNameKeepsTheFirst) {
    std::vector<uint8_t> bytes = HandWrittenQuad();
    // Drops the closing count of texture ranges, which is zero, so that a section with two ranges
    // can take its place.
    bytes.resize(bytes.size() - 4);
    Bytes ranges;
    ranges.U32(2).Text("walk").F32(0).F32(3).F32(1).U32(0).Text("walk").F32(5).F32(9).F32(1);
    std::vector<uint8_t> tail = ranges.get();
    // A range ends in a one-byte loop flag, but Bytes has no call for single bytes, so the first
    // flag was written as 32 bits. It starts at 4 (count) + 8 (name) + 12 (three floats) = 24;
    // byte 24 is kept and bytes 25 to 27 are removed.
    tail.erase(tail.begin() + 4 + 8 + 12 + 1, tail.begin() + 4 + 8 + 12 + 4);  // the u8 loop
    // The second range's loop flag, added directly as the single byte it needs.
    tail.push_back(1);
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    const ModelData data = Read(bytes);
    EXPECT_EQ(data.textureAnimation.ranges.size(), 1u);
    // The first range ends at 3 and the second at 9, so 3 shows that the later entry was dropped
    // and did not overwrite the first.
    EXPECT_EQ(data.textureAnimation.ranges.at("walk").last, 3.0f);
}

TEST(ModelFile, EveryCutOfAFileIsRejected) {
    // One model each for the skeleton, morph and sprite sheet sections, so that cuts fall inside
    // all three kinds.
    for (const ModelData& model : {SkinnedStrip(), Morph(1, false), Sheet(8, "a", {})}) {
        const std::vector<uint8_t> bytes = WriteModelData(model);
        // Runs from an empty file to one that is a single byte short; the full size is left out
        // because that file is valid.
        for (size_t size = 0; size < bytes.size(); ++size) {
            ModelData data;
            std::string error;
            EXPECT_FALSE(ReadModelData(bytes.data(), size, data, error)) << size;
            EXPECT_FALSE(error.empty());
            // Even when the cut comes long after the vertices, a failed read must not hand back
            // the part it had already parsed.
            EXPECT_TRUE(data.vertexData.empty() && data.bones.empty());
        }
    }
}

// One way to make a model inconsistent: spoil edits a good model in place before it is written,
// and error is a fragment that the reader's message must contain.
struct BadCase {
    const char* name;
    std::function<void(ModelData&)> spoil;
    const char* error;
};

// Builds a chain from the innermost frame outwards, each pass wrapping the last result as an only
// child. The single starting frame counts as depth 1, so depth 3 takes two passes.
ModelData DeepFrames(int depth) {
    ModelData data = Quad(10, 10);
    ModelFrameDesc frame{"f", 0, {}};
    for (int i = 1; i < depth; ++i) frame = ModelFrameDesc{"f", 0, {frame}};
    data.frames = {frame};
    return data;
}

TEST(ModelFile, InconsistentContentIsRejected) {
    // Values sit just past their limits where there is one: index 4 with vertices 0 to 3, or a
    // start at index 1, where two triangles need 1 + 6 = 7 of the 6 indices. Cases that need other
    // sections replace the whole model first and then damage it.
    const BadCase cases[] = {
        {"format without position", [](ModelData& d) { d.vertexFormat = 0x100; }, "position"},
        {"index past the vertices", [](ModelData& d) { d.indices[4] = 4; }, "index"},
        {"material past the indices", [](ModelData& d) { d.materials[0].startIndex = 1; },
         "material"},
        {"influence past the vertices",
         [](ModelData& d) { d.bones = {ModelBone{"b", {{4, 1.0f}}, kIdentityMatrix}}; },
         "influence"},
        {"sheet without columns",
         [](ModelData& d) { d.textureAnimation = Sheet(8, "a", {}).textureAnimation,
                            d.textureAnimation.columns = 0; },
         "columns"},
        {"sets without key times",
         [](ModelData& d) { d.animationSets["a"] = SkeletonAnimationDesc{"a", 0, 1}; },
         "key times"},
        {"track keys short of the key times",
         [](ModelData& d) { d = SkinnedStrip(), d.tracks[0].scales.pop_back(); }, "fewer keys"},
        {"morph channel component unknown",
         [](ModelData& d) { d = Morph(1, false), d.morphChannels[0].component = 11; },
         "component"},
        {"morph channel on a missing normal",
         [](ModelData& d) { d = Morph(1, false), d.morphChannels[0].component = kMorphNormal; },
         "component"},
        {"morph channel on a missing coordinate set",
         [](ModelData& d) { d = Morph(1, false), d.morphChannels[1].component = 4; },
         "component"},
        {"morph keys short of the key times",
         [](ModelData& d) { d = Morph(1, false), d.morphChannels[0].keys.pop_back(); },
         "fewer keys"},
        {"morph key past the vertices",
         [](ModelData& d) { d = Morph(1, false), d.morphChannels[0].keys[1].push_back({}); },
         "past the vertices"},
        {"morph channels without key times",
         [](ModelData& d) { d = Morph(1, false), d.morphKeyTimes.clear(); }, "key times"},
        {"frames nested too deeply", [](ModelData& d) { d = DeepFrames(kMaxFrameDepth + 1); },
         "deeply"},
        {"sheet range starting at NaN",
         [](ModelData& d) {
             // Ordinary comparisons with NaN are false, so a check that only looks for values out
             // of order would let this range through.
             d.textureAnimation = Sheet(8, "a", {NAN, 4, 1, false}).textureAnimation;
         },
         "finite"},
        {"sheet range of infinite duration",
         [](ModelData& d) {
             // Infinity would pass a test that merely asks for a positive duration, so it has to
             // be ruled out by name.
             d.textureAnimation = Sheet(8, "a", {0, 4, INFINITY, false}).textureAnimation;
         },
         "finite"},
        {"morph range ending at minus infinity",
         [](ModelData& d) { d = Morph(1, false), d.morphRanges["open"].last = -INFINITY; },
         "finite"},
    };
    for (const BadCase& c : cases) {
        ModelData model = Quad(10, 10);
        c.spoil(model);
        // The writer has to put inconsistent models out as they are, or the reader's own checks
        // would never be reached.
        const std::vector<uint8_t> bytes = WriteModelData(model);
        ModelData data;
        std::string error;
        EXPECT_FALSE(ReadModelData(bytes.data(), bytes.size(), data, error)) << c.name;
        // Matching the message as well makes sure the file was refused for the intended reason and
        // not for some other fault.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
        EXPECT_TRUE(data.vertexData.empty()) << c.name;
    }
    // Just inside the limits.
    const std::vector<uint8_t> deep = WriteModelData(DeepFrames(kMaxFrameDepth));
    ModelData data;
    std::string error;
    // The limit is inclusive: kMaxFrameDepth levels are accepted, while one more is refused in the
    // table above.
    EXPECT_TRUE(ReadModelData(deep.data(), deep.size(), data, error)) << error;
}

TEST(ModelFile, AHugeCountIsRejectedBeforeAnythingIsAllocated) {
    std::vector<uint8_t> bytes = HandWrittenQuad();
    // The count follows the bounds, the shader name and the vertex format. It becomes 4294967295,
    // far more than the bytes left, so it has to be compared with the remaining size before any
    // buffer is resized.
    for (int i = 0; i < 4; ++i) bytes[32 + i] = 0xff;  // the vertex data's byte count
    ModelData data;
    std::string error;
    EXPECT_FALSE(ReadModelData(bytes.data(), bytes.size(), data, error));
    EXPECT_NE(error.find("vertex data"), std::string::npos) << error;
}

TEST(Model, ABadFileIsLoggedAndLeavesTheModelEmpty) {
    // The catcher has to exist before Load runs, or the message would be logged with nothing
    // listening.
    resource_test::LogCatcher log;
    cModel model;
    std::vector<uint8_t> bytes = HandWrittenQuad();
    bytes.resize(100);
    EXPECT_FALSE(model.Load(bytes.data(), bytes.size(), "broken.model"));
    EXPECT_TRUE(log.Contains("model broken.model is bad"));
    EXPECT_TRUE(model.vertexData.empty() && model.indices.empty() && model.materials.empty());
    // Nothing may reach the vertex buffer from a refused file either.
    EXPECT_EQ(model.GetVertexBuffer().GetUsed(), 0u);
}

TEST(Model, APartVertexAtTheEndIsLeftOut) {
    ModelData data = Quad(10, 10);
    // The data grows to 87 bytes, which is 4 whole vertices of 20 bytes and 7 left over. The raw
    // bytes are kept as loaded, but the vertex count rounds down to 4.
    data.vertexData.resize(data.vertexData.size() + 7);
    const std::vector<uint8_t> bytes = WriteModelData(data);
    cMemoryStream stream;
    stream.Write(bytes.data(), int(bytes.size()));
    // Load should start at the first byte of the file, so the stream is rewound after writing.
    stream.Seek(0, kSeekBegin);
    cModel model;
    ASSERT_TRUE(model.Load(stream));
    EXPECT_EQ(model.vertexData.size(), 87u);
    EXPECT_EQ(model.GetVertexCount(), 4u);
    EXPECT_EQ(model.GetLoadedBounds().max, Vec3(5, 5, 0));
}

TEST(ModelResource, LoadsOnFirstReferenceThroughTheManager) {
    // The type has to be registered before the manager is asked to create a resource from the
    // "model" extension.
    RegisterModelResourceType();
    cResourceManager* manager = cResourceManager::Instance();
    const std::vector<uint8_t> bytes = HandWrittenQuad();
    ResourceSource source;
    auto* stream = new cMemoryStream;
    stream->Write(bytes.data(), int(bytes.size()));
    source.SetStream(stream);
    // The test owns the resource through this pointer, and registering it does not change that.
    std::unique_ptr<cResource> resource(
        manager->CreateResourceByExtension("model", "quad_test", source));
    // Confirms the type before the static_cast below, which performs no check of its own.
    ASSERT_STREQ(resource->GetTypeName(), "model");
    auto* model = static_cast<cModelResource*>(resource.get());
    EXPECT_TRUE(model->IsCompressible());
    resource->Register();
    // Registering alone loads nothing; the model appears only once a handle refers to the
    // resource.
    EXPECT_EQ(model->GetModel(), nullptr);
    {
        // The handle is confined to this block so that its destructor gives up the only reference
        // before the check that follows.
        ResourceHandle<cModelResource> handle("quad_test");
        ASSERT_TRUE(handle);
        ASSERT_NE(handle->GetModel(), nullptr);
        EXPECT_EQ(handle->GetModel()->GetVertexCount(), 4u);
    }
    EXPECT_EQ(model->GetModel(), nullptr);  // the last release unloads
    // Must come after the handle is gone and before the owning pointer destroys the resource, so
    // the manager is not left with a dangling entry.
    resource->Unregister();

    // A source with no stream makes Load return false and leaves the model null.
    cModelResource empty("empty", ResourceSource{});
    EXPECT_FALSE(empty.Load());
    EXPECT_EQ(empty.GetModel(), nullptr);
}

}  // namespace
