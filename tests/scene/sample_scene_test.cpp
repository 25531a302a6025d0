// The sample game's widget scene, read from its source and built: every widget type is there,
// the slider has found its parts and the menu items form one group.
#include <gtest/gtest.h>

#include "core/xml/xml_document.h"
#include "format_fixtures.h"
#include "recording_objects.h"
#include "scene/scene_resource.h"
#include "scene/widgets/checkbox.h"
#include "scene/widgets/menu_item.h"
#include "scene/widgets/slider.h"
#include "support/source_file.h"

namespace {

TEST(SampleWidgetScene, HoldsOneOfEachWidgetBuiltAndWired) {
    // Comes first so that it is destroyed last, after the scene, the object tree and the log
    // capture.
    SingletonReset reset;
    SceneManagerWithTypes();
    // Takes in the messages about models that are not found; the test does not check them.
    LogCapture log;  // the models are not among the resources
    const std::string bytes =
        testing_support::ReadSourceFile("demo/data/shell/widget_test.resource");
    ASSERT_FALSE(bytes.empty());
    cXmlDocument document(*StreamOf(bytes));
    cSceneResource scene("widget_test", {});
    scene.InitFromXml(document.GetRoot().FindChild("resource"));
    ASSERT_NE(scene.GetRoot(), nullptr);
    // A local object without a parent serves as the root, so the paths below start at its
    // children. The description is applied to it, and the built tree goes with it at the end of
    // the test.
    cSceneObject root("root", nullptr);
    root.ApplyDescription(*scene.GetRoot());

    const std::pair<const char*, const char*> expected[] = {{"widgets/plate", "geometry"},
                                                            {"widgets/button", "button"},
                                                            {"widgets/checkbox", "checkbox"},
                                                            {"widgets/slider", "slider"},
                                                            {"widgets/flash", "flash"},
                                                            {"widgets/flash/sparks", "psystem"},
                                                            {"widgets/label", "text"},
                                                            {"widgets/entry", "editbox"},
                                                            {"widgets/link", "button_text"},
                                                            {"widgets/menu/first", "menu_item"},
                                                            {"widgets/menu/second", "menu_item"},
                                                            {"widgets/page", "render_target"}};
    for (const auto& [path, type] : expected) {
        const cSceneObject* object = root.FindChildByPath(path);
        // Stops the test here, since the next line would dereference a null pointer.
        ASSERT_NE(object, nullptr) << path;
        // Compares the characters of the two C strings, not their addresses.
        EXPECT_STREQ(object->GetTypeName(), type) << path;
    }
    // The static casts from here on check nothing at run time; they rely on the type names
    // compared in the loop above.
    auto* slider = static_cast<cSlider*>(root.FindChildByPath("widgets/slider"));
    // The 30 comes from the scene's source, so changing the slider there means changing it here.
    EXPECT_EQ(slider->GetValue(), 30);
    EXPECT_TRUE(static_cast<cCheckbox*>(root.FindChildByPath("widgets/checkbox"))->IsChecked());
    auto* second = static_cast<cMenuItem*>(root.FindChildByPath("widgets/menu/second"));
    // Only the second item is touched, so finding the first one unchecked shows that the two share
    // a group.
    second->SetChecked(true);
    EXPECT_FALSE(static_cast<cMenuItem*>(root.FindChildByPath("widgets/menu/first"))->IsChecked());
    // The mark is a child object of its own, and it must be hidden whenever its item is not
    // checked.
    EXPECT_FALSE(root.FindChildByPath("widgets/menu/first/selection")->IsVisible());
}

}  // namespace
