// One game after another in the same run of the program: a player leaves for the main menu and
// then plays again, or another player plays. Each game must find itself as a fresh start of
// the program would show it, whatever the game before left behind.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/profiles/profile_manager.h"
#include "core/strings.h"
#include "game/location/location_form.h"
#include "game/panel/game_panel.h"
#include "game/progress/game_progress.h"
#include "game/progress/game_state.h"
#include "game/startup/main_menu_wiring.h"
#include "game/windows/dialog_manager.h"
#include "game/windows/diary_map_form.h"
#include "played_start.h"
#include "scene/visuals/text_visual.h"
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
        cLocationForm* location = cLocationForm::Current();
        return location && location->GetStateName() == "main" && !g_diaryMap->IsVisible() &&
               !cGamePanel::GetInstance()->IsCoveringLocation();
    }
    // Clicks through the keeper's greeting into the courtyard's main state.
    void PastTheGreeting() {
        for (int click = 0; click < 20 && cLocationForm::Current()->GetStateName() != "main";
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
        ASSERT_TRUE(RunUntil([] { return cLocationForm::Current() == nullptr; }, 3.0f));
    }

    // Whether the speaker's cloud comes to show the line.
    bool Says(const char* speaker, const std::string& line) {
        cSceneObject* text = g_dialogManager->GetSpeaker(speaker)->FindChildByPath("cloud/text");
        const auto* visual = dynamic_cast<const cTextVisual*>(text->GetVisual());
        return RunUntil([&] { return WideToUtf8(visual->GetText()) == line; }, 3.0f);
    }
    // Clicks on until the dialogue is over.
    void ListenToTheEnd() {
        for (int click = 0; click < 20 && g_dialogManager->IsBusy(); ++click) {
            RunFor(0.3f);
            ClickAt(512, 40);
        }
        ASSERT_TRUE(RunUntil([] { return !g_dialogManager->IsBusy(); }, 3.0f));
    }
    void TalkToTheKeeper() {
        ClickOnScene("keeper");
        ASSERT_TRUE(RunUntil([] { return g_dialogManager->IsBusy(); }, 2.0f));
    }

    // A click where the object is on the screen (scene units run up, the screen's down).
    void ClickOnScene(const char* name) {
        const cSceneObject* object = cLocationForm::Current()->FindChild(name);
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
    cLocationForm* location = cLocationForm::Current();
    location->SetState("search");
    location->SetCurrentCommand(location->GetCurrentStateRoot());
    ASSERT_TRUE(RunUntil([] { return Game().searchStarted; }, 3.0f));
    LeaveForTheMenu();

    PlayAs(u"Ada");
    ASSERT_EQ(cLocationForm::Current()->GetStateName(), "main");
    ASSERT_TRUE(RunUntil(&InTheCourtyardsMainState, 5.0f));
    ClickOnScene("garden_statue");
    auto* statue = dynamic_cast<cWindow*>(cLocationForm::Current()->FindChild("statue"));
    EXPECT_TRUE(RunUntil([statue] { return Working(statue); }, 3.0f));
}

// The keeper tells each player once where the key is; then his script changes his dialogue.
// The second player leaves for the main menu while he is still talking.
TEST_F(GameAfterGame, EachGameHasItsOwnDialoguesAndNoneOfAnotherGamesLines) {
    const std::string where =
        "The gate to the workshop is locked. The key fell into the well long ago.";
    const std::string still = "The key is still somewhere down in the well.";
    ReachTheMainMenu();
    PlayAs(u"Ada");
    PastTheGreeting();
    TalkToTheKeeper();
    EXPECT_TRUE(Says("keeper", where));
    ListenToTheEnd();
    LeaveForTheMenu();

    PlayAs(u"Bea");
    PastTheGreeting();
    TalkToTheKeeper();
    EXPECT_TRUE(Says("keeper", where));
    LeaveForTheMenu();

    PlayAs(u"Ada");
    ASSERT_TRUE(RunUntil(&InTheCourtyardsMainState, 5.0f));
    EXPECT_FALSE(g_dialogManager->IsBusy()) << "Bea's dialogue goes on";
    TalkToTheKeeper();
    EXPECT_TRUE(g_dialogManager->GetSpeaker("keeper")->IsVisible());
    EXPECT_TRUE(Says("keeper", still));
}

// A saved courtyard that no longer fits the data (a state the script does not declare) starts
// anew, and so does its story: the keeper tells where the key is again. A change the player's
// game made to another place's dialogue stays.
TEST_F(GameAfterGame, ALocationThatStartsAnewStartsItsDialoguesAnew) {
    const std::string where =
        "The gate to the workshop is locked. The key fell into the well long ago.";
    ReachTheMainMenu();
    PlayAs(u"Ada");
    PastTheGreeting();
    TalkToTheKeeper();
    ListenToTheEnd();
    LeaveForTheMenu();
    cGameProgress* progress = cGameProgress::GetCurrent();
    ASSERT_EQ(progress->dialogRedirects.count("keeper_talk"), 1u);
    progress->dialogRedirects["wrong1"] = "wrong2";
    progress->SetLocationState("location1", "no_such_state");
    progress->Save();

    PlayAs(u"Ada");
    PastTheGreeting();
    EXPECT_EQ(cGameProgress::GetCurrent()->dialogRedirects,
              (std::map<std::string, std::string>{{"wrong1", "wrong2"}}));
    TalkToTheKeeper();
    EXPECT_TRUE(Says("keeper", where));
}

}  // namespace
}  // namespace startup_test
