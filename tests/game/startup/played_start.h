// The start-up as the game runs it, with a player: the start-up camera, the loading window and
// its thread, the logos, the main menu, and the location loader that builds a location behind
// the map.
#pragma once

#include "game/game_core.h"
#include "scene/window.h"
#include "startup_harness.h"

namespace startup_test {

class PlayedStart : public StartupHarness {
protected:
    // With the start-up camera, through which clicks pick.
    PlayedStart();

    // A player made and selected, up to the main menu in its working state.
    void ReachTheMainMenu();
    // Play in the menu, the map closed once the location has loaded: the first location
    // works, the one the player's game was saved in (location1 for a new player).
    void ReachTheFirstLocation();
    // The same from the main menu.
    void StartPlaying();
    // The thread's work takes what it takes; the frames after it do not.
    void WaitForTheLoader();
    void CloseTheMap();
    static bool MapCloseReady();
    static bool Working(cWindow* window);

    cGameCore game;
};

}  // namespace startup_test
