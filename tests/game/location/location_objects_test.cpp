// The location's objects over a hand-made tree: how the scene's children are sorted into the
// search's catalogue, the clickable objects and decor, how dotted paths are found, and what the
// saved game keeps of them.
#include "game/location/location_objects.h"

#include <gtest/gtest.h>

#include "game/location/location_search.h"
#include "game/location/support/location_part_test.h"
#include "game/progress/object_state.h"

namespace {

using location_testing::LocationPartTest;

class LocationObjectsTest : public LocationPartTest {
protected:
    cLocationObjects objects{location};
    cLocationSearch search{location, objects};
};

TEST_F(LocationObjectsTest, SortingSplitsTheChildrenIntoHiddenObjectsClickablesAndDecor) {
    cSceneObject* coin = location.AddObject("coin", {{"ispy", "true"}});
    // A hidden object is never clickable, even where it does not say "ignore".
    cSceneObject* shell = location.AddObject("shell", {{"ispy", "true"}, {"tooltip", "true"}});
    cSceneObject* door = location.AddObject("door", {{"tooltip", "true"}});
    cSceneObject* rope = location.AddObject("rope");
    cSceneObject* wall = location.AddObject("wall", {{"ignore", "true"}});
    objects.Sort(search);

    EXPECT_EQ(objects.GetSaved(), (std::vector<cSceneObject*>{coin, shell, door, rope, wall}));
    EXPECT_EQ(objects.GetClickable(), (std::vector<cSceneObject*>{door, rope}));
    ASSERT_EQ(search.GetCatalogue().size(), 1u);  // no texts: both share the empty one
    EXPECT_EQ(search.GetCatalogue()[0].objects, (std::list<cSceneObject*>{coin, shell}));
    for (cSceneObject* hidden : {coin, shell}) {
        EXPECT_TRUE(hidden->IsVisible() && !hidden->IsEnabled()) << hidden->GetName();
    }
    // A clickable object without a tooltip waits, hidden, for the script to show it.
    EXPECT_TRUE(door->IsVisible() && door->IsEnabled());
    EXPECT_FALSE(rope->IsVisible() || rope->IsEnabled());
    EXPECT_TRUE(wall->IsVisible() && wall->IsEnabled());
    EXPECT_EQ(objects.GetBackground(), nullptr);

    // A reset puts the clickable objects back as sorting left them, opaque.
    rope->SetVisible(true);
    door->SetEnabled(false);
    door->SetColor(Color{0.5f, 1.0f, 1.0f, 1.0f});
    objects.ResetClickable();
    EXPECT_FALSE(rope->IsVisible());
    EXPECT_TRUE(door->IsEnabled());
    EXPECT_EQ(door->GetTransform().GetColor().a, 1.0f);
}

TEST_F(LocationObjectsTest, TheBackgroundSaysWhetherAnyPressClosesTheZoom) {
    const struct {
        const char* justClose;
        bool closes;
    } cases[] = {{"1", true}, {"true", true}, {"yes", false}, {"", false}};
    for (const auto& c : cases) {
        location_testing::RecordingLocation zoom("zoom");
        cSceneObject* back =
            zoom.AddObject("back", {{"background", "true"}, {"just_close", c.justClose}});
        cLocationObjects zoomObjects(zoom);
        cLocationSearch zoomSearch(zoom, zoomObjects);
        zoomObjects.Sort(zoomSearch);
        EXPECT_EQ(zoomObjects.GetBackground(), back);
        EXPECT_EQ(zoomObjects.IsJustClose(), c.closes) << c.justClose;
    }
}

TEST_F(LocationObjectsTest, PathsAreDirectChildNamesAndParentStandsForTheLocationsOwner) {
    auto* zoom = new location_testing::RecordingLocation("zoom", &location);
    cLocationObjects zoomObjects(*zoom);
    cSceneObject* shelf = zoom->AddObject("shelf");
    cSceneObject* box = zoom->AddObject("box", {}, shelf);
    cSceneObject* named = zoom->AddObject("parent");
    cSceneObject* beside = location.AddObject("beside");

    EXPECT_EQ(zoomObjects.Find("shelf.box", nullptr), box);
    EXPECT_EQ(zoomObjects.Find("box", shelf), box);
    EXPECT_EQ(zoomObjects.Find("box", nullptr), nullptr);  // not a direct child
    EXPECT_EQ(zoomObjects.Find("shelf.ghost.box", nullptr), nullptr);
    EXPECT_EQ(zoomObjects.Find("parent.beside", nullptr), beside);
    // Whatever the start; alone it is the child of that name.
    EXPECT_EQ(zoomObjects.Find("parent.beside", shelf), beside);
    EXPECT_EQ(zoomObjects.Find("parent", nullptr), named);
}

TEST_F(LocationObjectsTest, TheSavedGameKeepsTheWholeTreeOfEverySavedChild) {
    cSceneObject* shelf = location.AddObject("shelf", {{"ignore", "true"}});
    location.AddObject("box", {}, shelf, false, true);
    location.AddObject("door", {{"ignore", "true"}}, nullptr, true, false);
    objects.Sort(search);
    // Made after sorting: not one of the scene's children, so not saved.
    location.AddObject("late");

    ObjectState root;
    root.children.emplace_back();
    objects.Capture(root);
    ASSERT_EQ(root.children.size(), 2u);
    const ObjectState& saved = root.children[0];
    EXPECT_EQ(saved.name, "shelf");
    ASSERT_EQ(saved.children.size(), 1u);
    EXPECT_EQ(saved.children[0].name, "box");
    EXPECT_EQ(saved.children[0].visible, 0);
    EXPECT_EQ(saved.children[0].enabled, 1);
    EXPECT_EQ(root.children[1].name, "door");
    EXPECT_EQ(root.children[1].enabled, 0);
}

}  // namespace
