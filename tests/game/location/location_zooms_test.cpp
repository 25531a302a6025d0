// The zoom locations of a stand-in location: made once by name, never the location itself or
// one it lies in, at most one open, and what closing does with none open.
#include "game/location/location_zooms.h"

#include <gtest/gtest.h>

#include "game/location/support/location_part_test.h"
#include "game/support/recording_panel.h"
#include "scene/cursor_manager.h"

namespace {

using location_testing::RecordingLocation;

class LocationZoomsTest : public location_testing::LocationPartTest {
protected:
    static RecordingLocation* AsRecording(cLocationContext* zoom) {
        return static_cast<RecordingLocation*>(zoom);
    }

    game_testing::RecordingPanel panel;
    cLocationZooms zooms{location};
};

TEST_F(LocationZoomsTest, AZoomIsMadeOnceBelowTheLocationAndNeverOneTheLocationLiesIn) {
    cLocationContext* well = zooms.Get("well");
    ASSERT_NE(well, nullptr);
    EXPECT_EQ(zooms.Get("well"), well);
    EXPECT_EQ(AsRecording(well)->GetParent(), &location);
    EXPECT_EQ(location.Calls(), "make well");

    // Inside the well: neither the well nor the yard around it is made again.
    cLocationZooms inWell(*well);
    EXPECT_EQ(inWell.Get("well"), nullptr);
    EXPECT_EQ(inWell.Get("yard"), nullptr);
    EXPECT_EQ(LogCount("Zoom 'yard' is this location or one it lies in"), 1u);
    EXPECT_NE(inWell.Get("bucket"), nullptr);
    EXPECT_EQ(zooms.GetAll(), (std::vector<cLocationContext*>{well}));
}

TEST_F(LocationZoomsTest, OpeningShowsTheZoomWithThePlainCursorAndClosingHidesIt) {
    cLocationContext* well = zooms.Get("well");
    panel.tooltip = u"Well";
    cCursorManager::Instance()->SetCursor("lens");
    zooms.Open(&well->GetLocationObject());
    EXPECT_EQ(zooms.GetOpen(), well);
    EXPECT_EQ(panel.tooltip, u"");
    EXPECT_EQ(cCursorManager::Instance()->GetCurrentName(), "cursor");
    // Not a location: nothing opens.
    cSceneObject stone("stone", nullptr);
    zooms.Open(&stone);
    EXPECT_EQ(zooms.GetOpen(), well);

    zooms.Close();
    EXPECT_EQ(zooms.GetOpen(), nullptr);
    EXPECT_EQ(AsRecording(well)->Calls(), "well show, well hide");
    EXPECT_EQ(location.Calls(), "make well");
}

TEST_F(LocationZoomsTest, ClosingWithNoneOpenHidesTheLocationUnlessItIsBeingPlayed) {
    location.current = true;
    zooms.Close();
    EXPECT_EQ(location.Calls(), "");
    location.current = false;
    zooms.Close();
    EXPECT_EQ(location.Calls(), "yard hide");
}

TEST_F(LocationZoomsTest, AZoomThatHidItselfIsForgottenAndAResetHidesTheOpenOneAtOnce) {
    cLocationContext* well = zooms.Get("well");
    zooms.Open(&well->GetLocationObject());
    zooms.ForgetHidden();
    EXPECT_EQ(zooms.GetOpen(), well);
    well->GetLocationObject().SetVisible(false);
    zooms.ForgetHidden();
    EXPECT_EQ(zooms.GetOpen(), nullptr);

    zooms.Open(&well->GetLocationObject());
    zooms.HideOpenAtOnce();
    EXPECT_EQ(zooms.GetOpen(), nullptr);
    EXPECT_FALSE(well->GetLocationObject().IsVisible());
    // At once: no hide of its own, which would play its fade.
    EXPECT_EQ(AsRecording(well)->Calls(), "well show, well show");
}

}  // namespace
