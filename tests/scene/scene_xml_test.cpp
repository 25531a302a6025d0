/*
 * Parses short scene descriptions from strings and compares the resulting SceneNodeDesc trees with
 * expected ones built by hand. Most tests go through ReadXml, or ReadElement on top of it, which
 * hand the document root to ReadSceneXml with the scene manager's type table. The last test takes
 * one window through cSceneResource instead: XML to description, description to compiled bytes,
 * bytes back to a description, and then both descriptions to live objects that Describe turns into
 * text. A whole node is usually compared with ==, so a value that lands in the wrong field fails
 * as well as a missing one.
 */
#include "scene/scene_xml_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "core/resources/resource_manager.h"
#include "core/xml/xml_document.h"
#include "format_fixtures.h"
#include "recording_objects.h"
#include "scene/compiled_scene.h"
#include "scene/scene_manager.h"
#include "scene/scene_resource.h"

namespace {

SceneNodeDesc ReadXml(const std::string& text) {
    cXmlDocument document(*StreamOf(text));
    SceneNodeDesc root;
    ReadSceneXml(document.GetRoot(), "scene", SceneManagerWithTypes()->GetTypeTable(), root);
    return root;
}

// The one child of a scene whose only element is `element`.
SceneNodeDesc ReadElement(const std::string& element) {
    SceneNodeDesc root = ReadXml("<resource name=\"scene\" type=\"scene_resource\">" + element +
                                 "</resource>");
    // Fatal ASSERT_ macros need a function returning void, so this is an EXPECT_ and the next line
    // guards the empty list. A caller then compares against a default node instead of reading past
    // the end.
    EXPECT_EQ(root.children.size(), 1u);
    return root.children.empty() ? SceneNodeDesc() : root.children[0];
}

// Row 3 is the translation, as the first case of the attribute test shows: its last three numbers,
// 10 20 30, equal a translation matrix. Whatever SetRow leaves alone keeps its identity value.
Matrix Rows(const Vec3& r0, const Vec3& r1, const Vec3& r2, const Vec3& r3) {
    Matrix m = kIdentityMatrix;
    m.SetRow(0, r0);
    m.SetRow(1, r1);
    m.SetRow(2, r2);
    m.SetRow(3, r3);
    return m;
}

class SceneXml : public ::testing::Test {
protected:
    // A fixture object is made anew for each test, so this lives exactly as long as one test.
    SingletonReset reset;
};

// Nothing on the resource tag reaches the root: name, visible and model are all dropped, and the
// name comes from the argument given to ReadSceneXml.
TEST_F(SceneXml, EmptyResourceIsARootObjectNamedAfterTheResource) {
    const SceneNodeDesc root =
        ReadXml("<resource name=\"ignored\" type=\"scene_resource\" visible=\"0\" model=\"m\"/>");
    SceneNodeDesc expected;
    expected.name = "scene";
    EXPECT_EQ(root, expected);

    // The object is moved to (5, 6, 7) first, so an identity matrix afterwards can only come from
    // ApplyDescription writing the default over it.
    RecordingObject target("target", nullptr, nullptr);
    Matrix moved = kIdentityMatrix;
    MakeTranslationMatrix(moved, {5, 6, 7});
    target.GetTransform().SetLocal(moved);
    target.ApplyDescription(root);
    EXPECT_EQ(target.GetTransform().GetLocal(), kIdentityMatrix);
    EXPECT_TRUE(target.GetChildren().GetList().empty());
}

// A type is the tag's number in the type table. An unknown tag is logged once and its node is kept
// as type 0, so the positions of its siblings do not shift.
TEST_F(SceneXml, TagsNameTypesAndUnknownTagsArePlainObjects) {
    LogCapture log;
    const SceneNodeDesc root = ReadXml(
        "<resource><button name=\"b\"/><menu_item/><sparkler name=\"s\"/>"
        "<add_motion name=\"stray\"/></resource>");
    ASSERT_EQ(root.children.size(), 4u);
    EXPECT_EQ(root.children[0].type, 2);
    EXPECT_EQ(root.children[1].type, 11);
    EXPECT_EQ(root.children[2].type, 0);
    // Clips belong to nodes; directly below the resource the tag is just an unknown type.
    EXPECT_EQ(root.children[3].type, 0);
    EXPECT_TRUE(root.children[3].clips.empty());
    EXPECT_EQ(LogCapture::Count("the tag <sparkler> names no scene type"), 1u);
    EXPECT_EQ(LogCapture::Count("the tag <add_motion> names no scene type"), 1u);
}

TEST_F(SceneXml, AttributesFillTheNodeAndTheRestBecomeProperties) {
    struct Case {
        const char* attributes;
        SceneNodeDesc expected;
    };
    auto node = [](auto&& change) {
        SceneNodeDesc n;
        change(n);
        return n;
    };
    // Numbers of `local` fill the matrix row by row over the identity until one cannot be read: "1
    // 2 3 4 x 6" sets row 0 to 1 2 3 and the first cell of row 1 to 4, stops at x and ignores the
    // 6. For the flags "1" and "true" are true, while "TRUE" and "yes" count as false.
    const Case cases[] = {
        {"local=\"1 0 0 0 1 0 0 0 1 10 20 30\"",
         node([](SceneNodeDesc& n) { MakeTranslationMatrix(n.local, {10, 20, 30}); })},
        {"local=\"2 0 0\"",
         node([](SceneNodeDesc& n) { n.local = Rows({2, 0, 0}, {0, 1, 0}, {0, 0, 1}, {}); })},
        {"local=\"1 2 3 4 x 6\"",
         node([](SceneNodeDesc& n) { n.local = Rows({1, 2, 3}, {4, 1, 0}, {0, 0, 1}, {}); })},
        {"visible=\"TRUE\" enable=\"yes\"",
         node([](SceneNodeDesc& n) { n.visible = n.enabled = false; })},
        {"visible=\"true\" enable=\"1\"", node([](SceneNodeDesc&) {})},
        {"visible=\"0\" enabled=\"0\"", node([](SceneNodeDesc& n) {
             n.visible = false;
             // Only `enable` is the node's flag. `enabled` is just another unknown attribute, kept
             // as text, and the node stays enabled.
             n.properties = {{"enabled", "0"}};
         })},
        {"motion=\"Box_FADE\" model=\"Btn_OK\"", node([](SceneNodeDesc& n) {
             // Motion names are lower-cased on reading; model names keep their case.
             n.motion = "box_fade";
             n.model = "Btn_OK";
         })},
        {"click_snd=\"button_click\" name=\"ok\" font_id=\"0\"", node([](SceneNodeDesc& n) {
             n.name = "ok";
             n.properties = {{"click_snd", "button_click"}, {"font_id", "0"}};
         })},
    };
    for (const Case& c : cases) {
        SceneNodeDesc expected = c.expected;
        EXPECT_EQ(ReadElement(std::string("<object ") + c.attributes + "/>"), expected)
            << c.attributes;
    }
}

// Clip and animation tags fill lists of their own, so only the geometry becomes a child. An
// unreadable length gives 0, and a missing animation speed gives 1.
TEST_F(SceneXml, ClipsAndAnimationsTakeTheirDefaults) {
    const SceneNodeDesc node = ReadElement(
        "<object><add_motion name=\"appear\" last=\"1\" length=\"0.3\"/>"
        "<add_motion name=\"working\" first=\"1\" last=\"2\" length=\"2.5\" loop=\"1\" "
        "target=\"x\"/>"
        "<add_motion length=\"oops\" loop=\"yes\"/>"
        "<animation name=\"press\"/><animation name=\"idle\" speed=\"2.5\"/>"
        "<geometry name=\"inner\"/></object>");
    const std::vector<MotionClipDesc> clips = {{"appear", 0, 1, 0.3f, "", false},
                                               {"working", 1, 2, 2.5f, "x", true},
                                               {"", 0, 0, 0, "", false}};
    EXPECT_EQ(node.clips, clips);
    const std::vector<AnimationDesc> animations = {{"press", 1.0f}, {"idle", 2.5f}};
    EXPECT_EQ(node.animations, animations);
    ASSERT_EQ(node.children.size(), 1u);
    EXPECT_EQ(node.children[0].type, 1);
}

// A window as the sample game writes them: nested nodes, clips, speeds and properties.
const char kWindow[] =
    "<resources><resource name=\"mb_ok\" type=\"scene_resource\">"
    "<object name=\"window_profile_small\" motion=\"M_Fade\" local=\"1 0 0 0 1 0 0 0 1 312 284 0\">"
    "<add_motion name=\"appear\" first=\"0\" last=\"1\" length=\"0.3\"/>"
    "<add_motion name=\"disappear\" first=\"1\" last=\"2\" length=\"0.3\"/>"
    "<geometry name=\"back\" model=\"box_back\"><animation name=\"glow\" speed=\"0.75\"/>"
    "</geometry>"
    "<text name=\"text_title\" model=\"box_title_frame\" font_id=\"0\" alignment=\"cc\"/>"
    "<button name=\"ok\" model=\"btn_ok\" local=\"1 0 0 0 1 0 0 0 1 200 40 -1\" "
    "click_snd=\"button_click\" visible=\"false\" enable=\"0\"/>"
    "</object></resource></resources>";

// What an object tree shows of its description, one line per object.
void Describe(cSceneObject& object, const SceneNodeDesc& node, std::string& out) {
    out += object.GetName() + (object.IsVisible() ? " shown" : " hidden") +
           (object.IsEnabled() ? " enabled" : " disabled");
    const Vec3 t = object.GetTransform().GetLocal().Translation();
    out += " at " + std::to_string(t.x) + "," + std::to_string(t.y) + "," + std::to_string(t.z);
    // Names come from the description but values from the live object, so a property that was
    // never applied shows up in the text.
    for (const PropertyDesc& property : node.properties) {
        out += " " + property.name + "=" + object.GetProperty(property.name);
    }
    out += " motion " + std::to_string(object.GetMotionController().GetMotionLengthOf("appear"));
    out += "\n";
    const auto& children = object.GetChildren().GetList();
    // Both lists are walked together and the shorter one ends the loop. A child that was not built
    // gives missing lines, not a read past the end.
    for (size_t i = 0; i < children.size() && i < node.children.size(); ++i) {
        Describe(*children[i], node.children[i], out);
    }
}

TEST_F(SceneXml, XmlAndCompiledFormsBuildTheSameTree) {
    // Called for the scene manager it sets up; the result is not needed here.
    SceneManagerWithTypes();
    cXmlDocument document(*StreamOf(kWindow));
    cSceneResource fromXml("mb_ok", {});
    // The root here is <resources>, so the resource lies one level down, unlike in ReadXml.
    fromXml.InitFromXml(document.GetRoot().FindChild("resource"));
    ASSERT_NE(fromXml.GetRoot(), nullptr);
    EXPECT_EQ(fromXml.GetRoot()->children[0].motion, "m_fade");
    EXPECT_TRUE(fromXml.Load());  // no source: the description stays
    // Unloading must keep the description too, because WriteData below is given nothing else to
    // write.
    EXPECT_TRUE(fromXml.Unload());
    ASSERT_NE(fromXml.GetRoot(), nullptr);

    cMemoryStream packed;
    fromXml.WriteData(packed);
    ResourceSet resources;
    cSceneResource* compiled = resources.Add<cSceneResource>("mb_ok", BytesOf(packed));
    ASSERT_TRUE(compiled->Load());
    ASSERT_NE(compiled->GetRoot(), nullptr);
    EXPECT_EQ(*compiled->GetRoot(), *fromXml.GetRoot());

    LogCapture log;  // the motion is not among the resources: its players play nothing
    std::string a;
    std::string b;
    cSceneObject first("first", nullptr);
    first.ApplyDescription(*fromXml.GetRoot());
    Describe(first, *fromXml.GetRoot(), a);
    cSceneObject second("second", nullptr);
    second.ApplyDescription(*compiled->GetRoot());
    Describe(second, *compiled->GetRoot(), b);
    // The first line belongs to the top object, which was created under two different names, so
    // the comparison starts at the first line break.
    EXPECT_EQ(a.substr(a.find('\n')), b.substr(b.find('\n')));
    EXPECT_NE(a.find("ok hidden disabled at 200.000000,40.000000,-1.000000 click_snd=button_click"),
              std::string::npos)
        << a;
    EXPECT_NE(a.find("window_profile_small shown enabled at 312.000000,284.000000,0.000000 "
                     "motion 0.300000"),
              std::string::npos)
        << a;
    // One message for each of the two trees built.
    EXPECT_EQ(LogCapture::Count("motion_resource[m_fade] not found"), 2u);
}

}  // namespace
