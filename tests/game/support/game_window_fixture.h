// The sample game's data, as the game windows see it, without a window: the recording render
// device, the engine's and the game's scene types, the splash group, the texts and fonts, a
// player whose progress is current, the start-up camera, and frames of fixed length with
// injected input at logical screen points (y downwards).
#pragma once

#include <string>

#include "scene/window.h"
#include "support/sample_game_fixture.h"

class cGameProgress;

class GameWindowTest : public testing_support::SampleGameFixture {
protected:
    GameWindowTest();

    // A shown stand-in for a page window ("page_rotate", with "rt/target") below the root.
    cWindow* MakePageWindow(const std::string& name);
    // The fixture's SelectPlayer; the player's progress, which the windows read.
    cGameProgress* SelectPlayer(const std::string& name);
    platform::RecordingDevice& Device() { return Graphics().device(); }
};

using testing_support::Child;
using testing_support::ShownText;
