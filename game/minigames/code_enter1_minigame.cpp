#include "game/minigames/code_enter1_minigame.h"

namespace {

constexpr cCodeWheels::Values kCode{3, 7, 2};

}  // namespace

cCodeEnter1Minigame::cCodeEnter1Minigame(cSceneObject* parent) : cMinigame("code_enter1", parent) {
    BoundingBox window;
    if (FindWindowBox(*this, "square", window)) SetFrameBox(window);
    m_wheels.Collect(*this);
    AddSound("roll", "roll");
    // The panel has no frame, yet a click outside its window closes it.
    SetHasBorder(true);
}

bool cCodeEnter1Minigame::ProcessInput() {
    if (!IsSolved()) m_wheels.TurnHitWheel(*this);
    return false;
}

void cCodeEnter1Minigame::Update(float dt) {
    cMinigame::Update(dt);
    if (!IsSolved() && m_wheels.Shows(kCode)) SetSolvedQuietly(kVictoryDelay);
}
