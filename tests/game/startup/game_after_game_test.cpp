// One game after another in the same run of the program: a player leaves for the main menu and
// then plays again, or another player plays. Each game must find itself as a fresh start of
// the program would show it, whatever the game before left behind.
#include <gtest/gtest.h>

#include <string>

#include "core/profiles/profile_manager.h"
#include "game/location/location_form.h"
#include "game/panel/game_panel.h"
#include "game/progress/game_progress.h"
#include "game/progress/game_state.h"
#include "game/startup/main_menu_wiring.h"
#include "game/windows/diary_map_form.h"
#include "played_start.h"
#include "shell/main_menu.h"

namespace startup_test {
namespace {

class GameAfterGame : public PlayedStart {
protected:
    // The player's game from the main menu (reached first); a new name makes a new player.
    void PlayAs(const char16_t* name) {
        cProfileManager* profiles = cProfileManager::Instance();
        if (!profiles->SelectProfile(name)) {
            ASSERT_TRUE(profiles->CreateProfile(name));
            ASSERT_TRUE(profiles->SelectProfile(name));
        }
        // The help arrow would wait for its own click.
        cGameProgress::GetCurrent()->helpShown["tut_hint"] = true;
        StartPlaying();
    }

    // The courtyard in its main state takes clicks once neither the map nor the objectives
    // cover it.
    static bool InTheCourtyardsMainState() {
        cLocationForm* location = Game().currentLocation;
        return location && location->GetStateName() == "main" && !g_diaryMap->IsVisible() &&
               !cGamePanel::GetInstance()->IsCoveringLocation();
    }
    // Clicks through the keeper's greeting into the courtyard's main state.
    void PastTheGreeting() {
        for (int click = 0; click < 20 && Game().currentLocation->GetStateName() != "main";
             ++click) {
            ClickAt(512, 40);
            RunFor(0.3f);
        }
        ASSERT_TRUE(RunUntil(&InTheCourtyardsMainState, 5.0f));
    }

    // The in-game options' "back to the main menu", until the location has gone.
    void LeaveForTheMenu() {
        cGamePanel::GetInstance()->OnBackToMainMenu(nullptr);
        ASSERT_TRUE(RunUntil([] { return Working(g_mainMenu); }, 3.0f));
        ASSERT_TRUE(RunUntil([] { return Game().currentLocation == nullptr; }, 3.0f));
    }

    // A click where the object is on the screen (scene units run up, the screen's down).
    void ClickOnScene(const char* name) {
        const cSceneObject* object = Game().currentLocation->FindChild(name);
        ASSERT_NE(object, nullptr) << name;
        const Vec3 at = object->GetTransform().GetWorld().Translation();
        ClickAt(int(at.x), 768 - int(at.y));
    }
};

TEST_F(GameAfterGame, ASearchLeftForTheMenuDoesNotTakeTheNextGamesClicks) {
    ReachTheMainMenu();
    PlayAs(u"Ada");
    PastTheGreeting();
    LeaveForTheMenu();

    PlayAs(u"Bea");
    PastTheGreeting();
    cLocationForm* location = Game().currentLocation;
    location->SetState("search");
    location->SetCurrentCommand(location->GetCurrentStateRoot());
    ASSERT_TRUE(RunUntil([] { return Game().searchStarted; }, 3.0f));
    LeaveForTheMenu();

    PlayAs(u"Ada");
    ASSERT_EQ(Game().currentLocation->GetStateName(), "main");
    ASSERT_TRUE(RunUntil(&InTheCourtyardsMainState, 5.0f));
    ClickOnScene("garden_statue");
    auto* statue = dynamic_cast<cWindow*>(Game().currentLocation->FindChild("statue"));
    EXPECT_TRUE(RunUntil([statue] { return Working(statue); }, 3.0f));
}

}  // namespace
}  // namespace startup_test
