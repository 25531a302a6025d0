/*
 * Holds the compiled scene format to hand-written bytes, in both directions, and then to damaged
 * input. kMinimal and kBox are the reference bytes; Read and Written wrap the reader and writer,
 * and Patched spoils one field at a time. The last tests put the same bytes behind a scene
 * resource, where the description exists only between the first reference and the last release.
 * The offsets used for patching are counted by hand from kBox, so a change to its bytes has to be
 * followed there.
 */
#include "scene/compiled_scene.h"

#include <gtest/gtest.h>

#include <string>

#include "core/resources/resource_manager.h"
#include "format_fixtures.h"
#include "recording_objects.h"
#include "scene/scene_manager.h"
#include "scene/scene_resource.h"

namespace {

constexpr int kTypeCount = 15;

// The smallest description: a root "mb_ok" of type 0 with nothing in it.
const std::string kMinimal = Hex(
    "05000000 6d625f6f6b"  // name "mb_ok"
    "00000000"             // type 0
    "00000000"             // model ""
    "00000000"             // motion ""
    "0000803f 00000000 00000000"
    "00000000 0000803f 00000000"
    "00000000 00000000 0000803f"
    "00000000 00000000 00000000"
    "01 01"                                 // visible, enabled
    "00000000 00000000 00000000 00000000"   // children, animations, properties, clips
);

// A root "box" with one disabled button "ok" that has a model, a motion, a placement, an
// animation speed, a property and a looping clip.
const std::string kBox = Hex(
    "03000000 626f78 00000000 00000000 00000000"
    "0000803f 00000000 00000000 00000000 0000803f 00000000"
    "00000000 00000000 0000803f 00000000 00000000 00000000"
    "01 01"
    "01000000"                                  // one child
    "02000000 6f6b"                             //   name "ok"
    "02000000"                                  //   type 2 (button)
    "03000000 62746e"                           //   model "btn"
    "06000000 6d5f66616465"                     //   motion "m_fade"
    "0000803f 00000000 00000000 00000000 0000803f 00000000"
    "00000000 00000000 0000803f 00002041 0000a041 0000f041"  // translation 10 20 30
    "01 00"                                     //   visible, disabled
    "00000000"                                  //   no children
    "01000000 05000000 7072657373 0000003f"     //   animation "press" 0.5
    "01000000 09000000 636c69636b5f736e64 0c000000 627574746f6e5f636c69636b"
    "01000000 01 00000000 0000803f 0000003f 00000000 06000000 617070656172"
    "00000000 00000000 00000000"                // the root's empty lists
);

// The description kBox encodes. Fields not set here rely on the defaults of SceneNodeDesc, which
// therefore have to agree with the root's bytes: type 0, identity matrix, visible and enabled.
SceneNodeDesc ExpectedBox() {
    SceneNodeDesc root;
    root.name = "box";
    SceneNodeDesc ok;
    ok.name = "ok";
    ok.type = 2;
    ok.model = "btn";
    ok.motion = "m_fade";
    MakeTranslationMatrix(ok.local, {10, 20, 30});
    ok.enabled = false;
    ok.animations = {{"press", 0.5f}};
    ok.properties = {{"click_snd", "button_click"}};
    // The order here is not that of the bytes: in kBox a clip starts with its looping flag, then
    // come the three floats, the empty string and last the name "appear".
    ok.clips = {{"appear", 0.0f, 1.0f, 0.5f, "", true}};
    root.children = {ok};
    return root;
}

// The name "test" ends up in the log lines, which is what the damage test counts.
bool Read(const std::string& bytes, SceneNodeDesc& root) {
    return ReadCompiledScene(*StreamOf(bytes), "test", kTypeCount, 0, root);
}

std::string Written(const SceneNodeDesc& root) {
    cMemoryStream out;
    WriteCompiledScene(out, root);
    return BytesOf(out);
}

// The bytes with the u32 at offset replaced.
std::string Patched(std::string bytes, size_t offset, uint32_t value) {
    // Lowest byte first, as the format stores its numbers: 3 becomes 03 00 00 00. The caller has
    // to leave four bytes after offset, since nothing is checked here.
    for (int i = 0; i < 4; ++i) bytes[offset + i] = char(value >> (8 * i));
    return bytes;
}

TEST(CompiledScene, MinimalNodeIsEightySevenBytes) {
    // 9 bytes of name, 4 of type, 4 each for the empty model and motion, 48 of matrix, 2 flags and
    // 16 for four empty lists make 87.
    ASSERT_EQ(kMinimal.size(), 87u);
    SceneNodeDesc root;
    ASSERT_TRUE(Read(kMinimal, root));
    SceneNodeDesc expected;
    expected.name = "mb_ok";
    EXPECT_EQ(root, expected);
    EXPECT_EQ(Written(expected), kMinimal);
}

TEST(CompiledScene, NodeWithEveryListReadsAndWritesByteForByte) {
    SceneNodeDesc root;
    ASSERT_TRUE(Read(kBox, root));
    EXPECT_EQ(root, ExpectedBox());
    EXPECT_EQ(Written(ExpectedBox()), kBox);
}

TEST(CompiledScene, FourthMatrixColumnIsAlwaysThatOfAnAffineMatrix) {
    SceneNodeDesc node;
    // Only three floats of each row are stored, so the 9s of the fourth column are lost in writing
    // and the reader fills in 0, 0, 0, 1. The translation is the fourth row.
    node.local = {{{1, 2, 3, 9, 4, 5, 6, 9, 7, 8, 9, 9, 10, 11, 12, 9}}};
    SceneNodeDesc back;
    ASSERT_TRUE(Read(Written(node), back));
    for (int row = 0; row < 3; ++row) EXPECT_EQ(back.local.m[row][3], 0.0f);
    EXPECT_EQ(back.local.m[3][3], 1.0f);
    EXPECT_EQ(back.local.Translation(), (Vec3{10, 11, 12}));
}

TEST(CompiledScene, EveryCutOfAGoodSceneIsRefusedWithALogLine) {
    LogCapture log;
    for (size_t size = 0; size < kBox.size(); ++size) {
        SceneNodeDesc root;
        EXPECT_FALSE(Read(kBox.substr(0, size), root)) << size;
    }
    // One line for each length from 0 to one byte short of the whole, so a cut that is refused
    // silently or logged twice shows up as a wrong count.
    EXPECT_EQ(LogCapture::Count("scene test is damaged"), kBox.size());
}

TEST(CompiledScene, CountsAndLengthsPastTheEndAreRefusedBeforeAllocating) {
    // Offsets into kBox of the fields a hostile file would inflate.
    const size_t rootChildren = 69;
    // The root takes 69 bytes up to its child count (7 name, 4 type, 4 model, 4 motion, 48 matrix,
    // 2 flags), and the count itself takes 4, so the child starts at 73.
    const size_t childName = 73;
    const size_t childAnimations = 154;
    const size_t childProperties = 171;
    const size_t childClips = 204;
    const size_t rootClips = kBox.size() - 4;
    struct Case {
        size_t offset;
        uint32_t value;
    };
    // A child count of 3 is refused although it is small: 174 bytes follow it, and a node needs at
    // least 82, the 87 of kMinimal less its five letters. A root clip count of 1 has no bytes left
    // after it at all.
    const Case cases[] = {{rootChildren, 0xFFFFFFFF}, {rootChildren, 3},
                          {childName, 0x7FFFFFFF},    {childAnimations, 0x10000000},
                          {childProperties, 0x01000000},       {childClips, 0xFFFFFFFF},
                          {rootClips, 1}};
    // Guards the hand-counted offsets: the child's clip count lies behind its other lists, so a
    // changed length before it would most likely put another byte here.
    ASSERT_EQ(uint8_t(kBox[childClips]), 1u);
    LogCapture log;
    for (const Case& c : cases) {
        SceneNodeDesc root;
        EXPECT_FALSE(Read(Patched(kBox, c.offset, c.value), root)) << c.offset;
    }
    EXPECT_EQ(LogCapture::Count("passes the end"), std::size(cases));
}

TEST(CompiledScene, UnknownTypeIndexIsLoggedAndReadAsAPlainObject) {
    const size_t childType = 79;
    // Valid indices are 0 to 14, so kTypeCount is the first one refused. The log prints the index
    // as signed, which turns 0xFFFFFFFF into -1.
    for (const uint32_t type : {uint32_t(kTypeCount), 0xFFFFFFFFu, 4000u}) {
        LogCapture log;
        SceneNodeDesc root;
        ASSERT_TRUE(Read(Patched(kBox, childType, type), root));
        EXPECT_EQ(root.children[0].type, 0);
        EXPECT_EQ(LogCapture::Count("\"ok\" has the unknown type " + std::to_string(int(type))),
                  1u);
    }
}

TEST(CompiledScene, TreesNestedTooDeeplyAreRefused) {
    SceneNodeDesc root;
    SceneNodeDesc* node = &root;
    // The pointer steps into each new child, giving a single chain with 1001 levels below the
    // root.
    for (int depth = 0; depth < 1001; ++depth) node = &node->children.emplace_back();
    LogCapture log;
    SceneNodeDesc back;
    EXPECT_FALSE(Read(Written(root), back));
    EXPECT_EQ(LogCapture::Count("nested too deeply"), 1u);
    // Cutting the chain below the first child leaves two nodes, which shows that the depth alone
    // caused the refusal.
    root.children[0].children.clear();
    EXPECT_TRUE(Read(Written(root), back));
}

class SceneResourceTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the types are registered after reset has
    // been set up.
    SceneResourceTest() { SceneManagerWithTypes(); }

    SingletonReset reset;
    ResourceSet resources;
};

TEST_F(SceneResourceTest, PackEntryLoadsAtItsFirstReferenceAndIsFreedAtItsLast) {
    cSceneResource* scene = resources.Add<cSceneResource>("box", kBox);
    // Adding the entry only registers its bytes; the lookup by name below is what loads it and
    // takes the reference that Release gives back.
    EXPECT_EQ(scene->GetRoot(), nullptr);
    cSceneResource* found = cResourceManager::Instance()->GetSceneResource("box");
    ASSERT_EQ(found, scene);
    ASSERT_NE(scene->GetRoot(), nullptr);
    EXPECT_EQ(*scene->GetRoot(), ExpectedBox());
    scene->Release();
    EXPECT_EQ(scene->GetRoot(), nullptr);
    cMemoryStream out;
    scene->WriteData(out);  // not loaded: the entry's bytes as they are
    EXPECT_EQ(BytesOf(out), kBox);
}

TEST_F(SceneResourceTest, DamagedEntryIsLoggedAndGivesNoDescription) {
    LogCapture log;
    // The first 100 bytes end right after the child's motion name, so the root's own fields are
    // complete and the reader fails inside the child.
    cSceneResource* scene = resources.Add<cSceneResource>("cut", kBox.substr(0, 100));
    EXPECT_FALSE(scene->Load());
    EXPECT_EQ(scene->GetRoot(), nullptr);
    EXPECT_EQ(LogCapture::Count("scene cut is not loaded"), 1u);
}

}  // namespace
