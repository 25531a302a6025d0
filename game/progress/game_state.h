// The process-wide values of the game logic, beside the current location and the current
// progress: which location is played, which one is closing, the requested change of location
// and the flags of the hidden-object search. The location loader's thread writes some of them
// while it builds a location; everything else reads and writes them on the main thread.
#pragma once

#include <string>

class cLocationPanel;
class cSceneObject;

struct GameState {
    // The top-level location being played, or null. Only a location form makes itself current,
    // so the location window reads it back as one (cLocationForm::Current); the other rooms
    // need no more of it than a scene object.
    cSceneObject* currentLocation = nullptr;
    // The top-level location that hides after a change of location, until it is deleted.
    cSceneObject* pendingLeaveLocation = nullptr;
    // Not empty while a change of location is requested.
    std::string nextLocationName;
    // Makes the closing location hide at once instead of turning the page; cleared when a
    // top-level location is built.
    bool quickSwitch = false;
    // The panel shows the item list of a hidden-object search.
    bool ispyMode = false;
    // Clicks pick hidden objects.
    bool searchStarted = false;
    // A location loader runs.
    bool loading = false;
    // Game time in seconds, advanced by the current location's updates: what the scripts'
    // delays count, so they follow the frames and not the wall clock.
    double clock = 0.0;
    // The game panel as the locations reach it, or null before it is built (and in tests
    // that run a location without one).
    cLocationPanel* panel = nullptr;
};

// The one set of values of the running game.
GameState& Game();
