// The items a stand-in location gives and the objects that follow the cursor: where a given item
// flies from, the paths the saved game keeps for the cursor, and the row a restored game gets
// back.
#include "game/location/location_inventory.h"

#include <gtest/gtest.h>

#include "game/location/location_script.h"
#include "game/location/support/location_part_test.h"
#include "game/progress/game_progress.h"
#include "game/progress/game_state.h"
#include "game/support/panel_fixtures.h"
#include "game/support/recording_panel.h"
#include "graphics/math/matrix.h"
#include "graphics/model/model_resource.h"

namespace {

using location_testing::RecordingLocation;

class LocationInventoryTest : public location_testing::LocationPartTest {
protected:
    LocationInventoryTest() {
        // Another test's player, when one is left, is not saved over.
        cProfile::ClearCurrent();
        progress.MakeCurrent();
        Game().currentLocation = &location;
    }

    cSceneObject* Place(const std::string& name, float x, float y, cSceneObject* parent = nullptr) {
        cSceneObject* object = location.AddObject(name, {}, parent);
        Matrix at;
        MakeTranslationMatrix(at, {x, y, 0.0f});
        object->GetTransform().SetWorldMatrix(at);
        return object;
    }

    cGameProgress progress;
    game_testing::RecordingPanel panel;
    std::vector<FadeRecord> faders;
    cLocationScript script{location, location, faders};
    cLocationInventory inventory{location, script};
};

TEST_F(LocationInventoryTest, AGivenItemFliesFromTheObjectNamedAsTheStartOfFlights) {
    Place("box", 40.0f, 50.0f);
    script.SetFlyStart("box");
    script.SetClicked("box");
    inventory.Take("coin", 2);
    EXPECT_EQ(panel.addedItems, (std::vector<std::string>{"coin 2 1 40 50"}));
    // The list line of the clicked object is counted down.
    EXPECT_EQ(panel.flights, (std::vector<std::string>{"box"}));

    // No start, or one the location does not have: the item comes without a flight.
    for (const char* start : {"", "ghost"}) {
        panel.addedItems.clear();
        panel.flights.clear();
        script.SetFlyStart(start);
        inventory.Take("rope", 1);
        EXPECT_EQ(panel.addedItems, (std::vector<std::string>{"rope 1 0 0 0"})) << start;
        EXPECT_TRUE(panel.flights.empty());
    }
}

TEST_F(LocationInventoryTest, TheCursorsObjectsAreKeptByTheirPathBelowTheLocationBeingPlayed) {
    auto* well = new RecordingLocation("well", &location);
    cSceneObject* bucket = well->AddObject("bucket");
    cSceneObject* rope = location.AddObject("rope");
    cLocationInventory inWell(*well, script);

    inWell.AddToCursor("bucket");
    inWell.AddToCursor("bucket");
    inventory.AddToCursor("rope");
    inventory.AddToCursor("ghost");  // logged
    EXPECT_EQ(progress.cursorObjects, (std::vector<std::string>{"well.bucket", "rope"}));
    EXPECT_EQ(panel.attached, (std::vector<cSceneObject*>{bucket, bucket, rope}));
    EXPECT_EQ(LogCount("Location 'yard' has no object 'ghost' for the cursor"), 1u);

    inWell.RemoveFromCursor("bucket");
    EXPECT_EQ(progress.cursorObjects, (std::vector<std::string>{"rope"}));
    inventory.RemoveFromCursor("");
    EXPECT_TRUE(progress.cursorObjects.empty());
    EXPECT_TRUE(panel.attached.empty());
}

TEST_F(LocationInventoryTest, ARestoredGameGetsItsRowAndCursorBackWithoutItemsTheDataLacks) {
    panel_fixtures::ResourceSet models;
    models.Add<cModelResource>("rope", "");
    cSceneObject* hook = location.AddObject("hook");
    progress.inventory = {{"rope", 2}, {"lost_item", 1}};
    progress.cursorObjects = {"hook", "ghost"};
    inventory.GiveBack();
    EXPECT_EQ(panel.addedItems, (std::vector<std::string>{"rope 2 0 0 0"}));
    EXPECT_EQ(LogCount("'lost_item', an item the game's data does not have"), 1u);
    EXPECT_EQ(panel.attached, (std::vector<cSceneObject*>{hook}));
}

}  // namespace
