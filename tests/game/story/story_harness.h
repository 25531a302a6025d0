// The sample game's locations played as a player would: the real game panel and help arrows
// over a top-level location loaded straight into the harness, clicks at the objects' places
// and fixed frames. The games a click opens are won with the cheat key (their own tests play
// them).
#pragma once

#include <string>

#include "game/support/game_harness.h"

class cGamePanel;
class cHelpManager;
class cLocationForm;
class cMinigame;
class cSceneObject;

namespace game_testing {

class StoryHarness : public GameHarness {
protected:
    StoryHarness();

    // A top-level location below the root, shown and past its appear state.
    cLocationForm* Open(const std::string& name);
    // The direct child of that name (the test fails without it).
    static cSceneObject* Object(cLocationForm* location, const std::string& name);
    // Moves the mouse over the object, clicks its place and lets the script step.
    void Click(cLocationForm* location, const std::string& name);
    // The game that is open below the location or its open zoom, or null.
    static cMinigame* OpenGame(cLocationForm* location);
    // Wins the game a click opened (the test fails when none opened) and lets the script take
    // the result.
    void WinOpenedGame(cLocationForm* location);
    // Clicks through a comic or a movie until it has closed (false when it stays open).
    bool ClickUntilClosed(cSceneObject* window);
    // True once the location's script has reached that state.
    bool RunUntilState(cLocationForm* location, const std::string& state, float seconds = 10.0f);
    // True once a search runs and the panel's list has come up (clicks pick nothing before).
    bool RunUntilSearching();
    // The objective's state in the progress: 1 active, 2 solved, 0 unknown.
    static int AimState(const std::string& aim);
    // The help arrows are marked as seen, so none waits for a click.
    static void SkipHelp(const std::string& helpId);

    cGamePanel* panel = nullptr;
    cHelpManager* help = nullptr;
};

}  // namespace game_testing
