/*
 * Plays the start-up through the real loading window, running frames for what the scene does and
 * using WaitFor for what the threads do. StartPlaying needs the working menu that ReachTheMainMenu
 * leaves, and waits for the loader before it closes the map.
 */
#include "played_start.h"

#include "game/location/location_form.h"
#include "game/location/location_loader.h"
#include "game/progress/game_state.h"
#include "game/startup/loading_form.h"
#include "game/windows/diary_map_form.h"
#include "shell/main_menu.h"
#include "support/wait_for.h"

namespace startup_test {

PlayedStart::PlayedStart() : StartupHarness(false) {
    cSampleServices::AddScreenCamera();
}

void PlayedStart::ReachTheMainMenu() {
    // A fatal failure inside SelectPlayer leaves only that function; the macro ends this one too.
    ASSERT_NO_FATAL_FAILURE(SelectPlayer("Ada"));
    auto* loading = new cLoadingForm();
    loading->SetEvent("on_game", MakeDelegate(&game, &cGameCore::OnGameStart));
    game.SetMainMenuHider(&cMainMenuWiring::HideMenu);
    ASSERT_TRUE(RunUntil([loading] { return loading->IsVisible(); }, 10.0f));
    ASSERT_TRUE(testing_support::WaitFor([loading] { return loading->IsFinished(); }));
    // The window deletes itself, so from here Current() is asked instead of the local pointer.
    ASSERT_TRUE(RunUntil([] { return cLoadingForm::Current() == nullptr; }, 10.0f));
    ASSERT_TRUE(RunUntil([] { return g_mainMenu->GetState() == cWindow::kWorking; }, 2.0f));
}

void PlayedStart::WaitForTheLoader() {
    ASSERT_TRUE(testing_support::WaitFor([] { return !cLocationLoader::IsRunning(); }));
    Frame();
}

void PlayedStart::CloseTheMap() {
    ASSERT_TRUE(RunUntil([] { return MapCloseReady(); }, 5.0f));
    g_diaryMap->FindChild("close")->RaiseEvent("on_click");
}

bool PlayedStart::MapCloseReady() {
    cSceneObject* close = g_diaryMap->FindChild("close");
    // A working map is not enough: its button must also be enabled and fully faded in, with an
    // alpha of 1.
    return g_diaryMap->GetState() == cWindow::kWorking && close && close->IsEnabled() &&
           close->GetTransform().GetWorldColor().a >= 1.0f;
}

void PlayedStart::ReachTheFirstLocation() {
    ReachTheMainMenu();
    StartPlaying();
}

void PlayedStart::StartPlaying() {
    g_mainMenu->OnStartClicked(g_mainMenu);
    ASSERT_TRUE(RunUntil([] { return Game().loading; }, 2.0f));
    WaitForTheLoader();
    CloseTheMap();
    ASSERT_TRUE(RunUntil([] { return Working(cLocationForm::Current()); }, 5.0f));
}

bool PlayedStart::Working(cWindow* window) {
    return window && window->IsVisible() && window->GetState() == cWindow::kWorking;
}

}  // namespace startup_test
