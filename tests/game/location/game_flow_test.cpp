// The game flow over a stand-in for the location being played: leaving for the main menu, the
// panel shown over the location and dressed for it, the hint button and the search's mode.
#include "game/location/game_flow.h"

#include <gtest/gtest.h>

#include "game/location/location_objects.h"
#include "game/location/location_search.h"
#include "game/location/support/location_part_test.h"
#include "game/progress/game_progress.h"
#include "game/progress/game_state.h"
#include "game/support/recording_panel.h"
#include "scene/window.h"

namespace {

using location_testing::RecordingLocation;

// The panel's clothes, by location.
class DressedPanel : public game_testing::RecordingPanel {
public:
    void ShowClothes(const std::string& location) override { clothes.push_back(location); }
    std::vector<std::string> clothes;
};

class GameFlowTest : public location_testing::LocationPartTest {
protected:
    GameFlowTest() {
        location.search = &search;
        // Another test's player, when one is left, is not saved over.
        cProfile::ClearCurrent();
        progress.MakeCurrent();
    }

    cPlayedLocation* played = &location;
    cGameFlow flow{[this] { return played; }};
    cLocationObjects objects{location};
    cLocationSearch search{location, objects};
    cGameProgress progress;
    DressedPanel panel;
};

TEST_F(GameFlowTest, LeavingForTheMainMenuHidesTheLocationAtOnceUnlessThePageTurns) {
    int menus = 0;
    flow.SetMainMenuShower([&] { ++menus; });
    for (const bool turnPage : {true, false}) {
        location.calls.clear();
        flow.ReturnToMainMenu(turnPage);
        EXPECT_EQ(Game().quickSwitch, !turnPage);
        EXPECT_EQ(location.Calls(), "yard hide");
    }
    // Without a location the menu comes up all the same.
    played = nullptr;
    flow.ReturnToMainMenu(true);
    EXPECT_EQ(menus, 3);
    flow.StopSoundsAndHide();
    EXPECT_EQ(menus, 3);
}

TEST_F(GameFlowTest, TheHintButtonAsksTheLocationBeingPlayed) {
    for (const bool given : {true, false}) {
        location.hintGiven = given;
        EXPECT_EQ(flow.GiveCurrentHint(), given);
    }
    played = nullptr;
    EXPECT_FALSE(flow.GiveCurrentHint());
}

TEST_F(GameFlowTest, TheShownPanelComesInFrontDressedForTheLocationBeingPlayed) {
    cSceneObject screen("screen", nullptr);
    auto* window = new cWindow("gpanel", &screen, false);
    new cSceneObject("later", &screen);
    panel.panelObject = window;
    progress.cursorObjects = {"hook", "well.bucket"};

    flow.ShowPanel(true);
    EXPECT_EQ(screen.GetChildren().GetList().back(), window);
    EXPECT_EQ(window->GetTransform().GetWorld().m[3][2], -1000.0f);
    EXPECT_EQ(window->GetState(), cWindow::kAppear);
    EXPECT_EQ(panel.clothes, (std::vector<std::string>{"yard"}));
    EXPECT_EQ(location.Calls(), "cursor hook, cursor well.bucket");
    EXPECT_TRUE(progress.panelShown);

    flow.ShowPanel(false);
    EXPECT_EQ(window->GetState(), cWindow::kDisappear);
    EXPECT_FALSE(progress.panelShown);

    // Hiding the managers takes the panel out of sight at once.
    window->SetVisible(true);
    flow.HideManagers();
    EXPECT_FALSE(window->IsVisible());
}

TEST_F(GameFlowTest, TheSearchsModeAndStartActOnTheLocationBeingPlayed) {
    location.AddObject("shell", {{"ispy", "true"}});
    objects.Sort(search);
    location.flyStart = "door";
    flow.SetIspyMode("", true, true);
    EXPECT_TRUE(Game().ispyMode);
    // Items given from here on fly from nowhere in particular.
    EXPECT_EQ(location.flyStart, "");

    flow.StartIspySearch();
    EXPECT_FALSE(Game().searchStarted);  // nothing listed yet
    search.AddGroup("shell");
    flow.StartIspySearch();
    EXPECT_TRUE(Game().searchStarted);

    played = nullptr;
    flow.SetIspyMode("", false, true);
    EXPECT_FALSE(Game().ispyMode);
}

}  // namespace
