// Games played where the sample game opens them: the courtyard below the scene root with a
// recording panel, its script stepping "main" as a player finds it after the intro.
#pragma once

#include "game/support/game_harness.h"
#include "game/support/recording_panel.h"
#include "platform/events.h"

class cLocationForm;

namespace game_testing {

class CourtyardFixture : public GameHarness {
protected:
    // The courtyard shown and stepping "main"; null (the test fails) when it never opens.
    cLocationForm* ShowCourtyard();
    // The mouse at a point of the scenes (y up, to the nearest pixel); one frame runs.
    void Mouse(platform::EventType type, float x, float y);

    RecordingPanel panel;
};

}  // namespace game_testing
