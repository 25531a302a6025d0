/*
 * Sets up a page window, help arrows and game panel below the root, then drives a location through
 * them as a player's mouse would. Tests open a location, click its objects by name and wait on
 * conditions while frames run, each wait reporting by its result whether the condition was met.
 * Progress is read and written through the current `cGameProgress`, so the constructor selects a
 * player before it builds anything else.
 */
#include "story_harness.h"

#include "game/location/location_form.h"
#include "game/minigames/minigame.h"
#include "game/panel/game_panel.h"
#include "game/panel/help_manager.h"
#include "game/progress/game_progress.h"
#include "game/progress/game_state.h"
#include "scene/popup_window.h"
#include "scene/window.h"

namespace game_testing {

namespace {

// Looks at direct children only and returns the first visible game, so a game inside a zoom is not
// found from the outer location.
cMinigame* VisibleGameBelow(cSceneObject* parent) {
    for (cSceneObject* child : parent->GetChildren().GetList()) {
        auto* game = dynamic_cast<cMinigame*>(child);
        if (game && game->IsVisible()) return game;
    }
    return nullptr;
}

}  // namespace

StoryHarness::StoryHarness() {
    SelectPlayer();
    // The help arrows live in the page window, as in the game.
    auto* page = new cWindow("effect", Root(), false);
    new cSceneObject("target", new cSceneObject("rt", page));
    page->Show();
    help = new cHelpManager(page);
    help->Show();
    // The panel comes first: reading a script makes the panel's list pages.
    panel = new cGamePanel(nullptr);
    panel->SetParent(Root(), false);
}

// A failed wait is recorded but does not stop the test, and the location is returned all the same.
cLocationForm* StoryHarness::Open(const std::string& name) {
    auto* location = new cLocationForm(name, nullptr);
    location->SetParent(Root(), false);
    location->Show();
    EXPECT_TRUE(RunUntil([&] { return location->GetState() == cWindow::kWorking; }));
    return location;
}

cSceneObject* StoryHarness::Object(cLocationForm* location, const std::string& name) {
    cSceneObject* object = location->FindChild(name);
    EXPECT_NE(object, nullptr) << name;
    return object;
}

// A missing object has already failed the test in `Object`, so the click is just dropped.
void StoryHarness::Click(cLocationForm* location, const std::string& name) {
    cSceneObject* object = Object(location, name);
    if (!object) return;
    // The mouse comes over the object before the press, as a player's does.
    const Vec3 at = object->GetTransform().GetWorld().Translation();
    MoveTo(at.x, at.y);
    ClickOn(object);
    Frame();
}

// The location's own game wins over one in its open zoom, so callers can pass the outer location
// for both.
cMinigame* StoryHarness::OpenGame(cLocationForm* location) {
    if (cMinigame* game = VisibleGameBelow(location)) return game;
    cLocationForm* zoom = location->GetOpenZoom();
    return zoom ? VisibleGameBelow(zoom) : nullptr;
}

void StoryHarness::WinOpenedGame(cLocationForm* location) {
    Frame();
    cMinigame* game = OpenGame(location);
    ASSERT_NE(game, nullptr) << "the click opened no game";
    // The key is pressed only once the game is in its working state, and cheat mode is on for that
    // one press alone.
    ASSERT_TRUE(RunUntil([&] { return game->GetState() == cWindow::kWorking; }))
        << game->GetName();
    SetCheatMode(true);
    PressKey(cMinigame::kKeySolve);
    SetCheatMode(false);
    ASSERT_TRUE(RunUntil([&] { return !game->IsVisible(); })) << game->GetName();
    EXPECT_EQ(game->GetResult(), "win") << game->GetName();
    Frame();
}

bool StoryHarness::ClickUntilClosed(cSceneObject* window) {
    auto* popup = dynamic_cast<cPopupWindow*>(window);
    if (!popup) return false;
    // At most 20 clicks half a second apart, so a window that never closes gives false after about
    // 10 seconds.
    for (int click = 0; click < 20 && popup->IsOpened(); ++click) {
        ClickAt(512, 384);
        RunFor(0.5f);
    }
    return !popup->IsOpened();
}

bool StoryHarness::RunUntilState(cLocationForm* location, const std::string& state, float seconds) {
    return RunUntil([&] { return location->GetStateName() == state; }, seconds);
}

bool StoryHarness::RunUntilSearching() {
    return RunUntil([&] {
        return Game().searchStarted && !panel->GetMotionController().IsMotionPlaying("ispy_open");
    });
}

int StoryHarness::AimState(const std::string& aim) {
    const cGameProgress* progress = cGameProgress::GetCurrent();
    if (!progress) return 0;
    const auto found = progress->taskStates.find(aim);
    // An aim with no entry reads as 0, the same as having no current progress.
    return found == progress->taskStates.end() ? 0 : found->second;
}

void StoryHarness::SkipHelp(const std::string& helpId) {
    if (cGameProgress* progress = cGameProgress::GetCurrent()) progress->helpShown[helpId] = true;
}

}  // namespace game_testing
