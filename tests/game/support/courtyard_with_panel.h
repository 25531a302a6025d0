// The sample courtyard shown below the scene root with the real game panel beside it, both
// standing open, for a player of the tests' own; the panel is shown as the courtyard's
// script would show it after the location's reset hid it.
#pragma once

#include "game/support/game_harness.h"

class cGamePanel;
class cLocationForm;

namespace game_testing {

class CourtyardWithPanel : public GameHarness {
protected:
    CourtyardWithPanel();

    cGamePanel* panel = nullptr;
    cLocationForm* location = nullptr;
};

}  // namespace game_testing
