// The windows a stand-in location opens: comics and movies made once and hidden below it, shown
// only once made, the diary map that hides the location being played, and the minigames' edge
// cases.
#include "game/location/location_windows.h"

#include <gtest/gtest.h>

#include "game/location/game_flow.h"
#include "game/location/support/location_part_test.h"
#include "game/support/recording_panel.h"
#include "scene/window.h"

namespace {

using location_testing::RecordingLocation;

class LocationWindowsTest : public location_testing::LocationPartTest {
protected:
    game_testing::RecordingPanel panel;
    RecordingLocation played{"location3"};
    cGameFlow flow{[this]() -> cPlayedLocation* { return &played; }};
    cLocationWindows windows{location, flow};
};

TEST_F(LocationWindowsTest, AComicIsMadeOnceHiddenBelowTheLocationAndShownOnlyOnceMade) {
    EXPECT_EQ(windows.ShowComics("intro"), nullptr);
    cSceneObject* comic = windows.GetComicsForm("intro");
    ASSERT_NE(comic, nullptr);
    EXPECT_EQ(windows.GetComicsForm("intro"), comic);
    EXPECT_EQ(comic->GetParent(), &location);
    EXPECT_FALSE(cLocationWindows::IsWindowOpened(comic));
    // A movie of the same name is a window of its own.
    EXPECT_NE(windows.GetMovieForm("intro"), comic);

    panel.tooltip = u"Door";
    EXPECT_EQ(windows.ShowComics("intro"), comic);
    EXPECT_EQ(panel.tooltip, u"");
    EXPECT_TRUE(cLocationWindows::IsWindowOpened(comic));
}

TEST_F(LocationWindowsTest, WithoutAMapTheLocationBeingPlayedHidesAllTheSame) {
    EXPECT_EQ(windows.OpenDiaryMap("3"), nullptr);
    EXPECT_EQ(played.Calls(), "location3 hide");
    EXPECT_EQ(location.Calls(), "");
}

TEST_F(LocationWindowsTest, WhatIsNoMinigameOpensNothingAndHasNoResult) {
    EXPECT_EQ(windows.CreateMinigame("no_such_game"), nullptr);
    cSceneObject stone("stone", nullptr);
    windows.OpenMinigame(&stone, "code");
    EXPECT_EQ(windows.GetDrawnMinigame(), nullptr);
    EXPECT_EQ(windows.TakeMinigameResult(&stone), "");
    EXPECT_FALSE(cLocationWindows::IsMinigameOpen(nullptr));
    EXPECT_TRUE(cLocationWindows::IsMinigameOpen(&stone));
    // A plain object counts as open while it is in sight.
    stone.SetVisible(false);
    EXPECT_FALSE(cLocationWindows::IsWindowOpened(&stone));
}

}  // namespace
