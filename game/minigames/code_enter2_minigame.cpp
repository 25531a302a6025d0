#include "game/minigames/code_enter2_minigame.h"

namespace {

constexpr cCodeWheels::Values kCode{9, 4, 6};

}  // namespace

cCodeEnter2Minigame::cCodeEnter2Minigame(cSceneObject* parent) : cMinigame("code_enter2", parent) {
    BoundingBox window;
    if (FindWindowBox(*this, "okno", window)) SetFrameBox(window);
    m_wheels.Collect(*this);
    AddSound("roll", "roll");
    // The panel has no frame, yet a click outside its window closes it.
    SetHasBorder(true);
}

bool cCodeEnter2Minigame::ProcessInput() {
    if (!IsSolved()) m_wheels.TurnHitWheel(*this);
    return false;
}

void cCodeEnter2Minigame::Update(float dt) {
    cMinigame::Update(dt);
    if (!IsSolved() && m_wheels.Shows(kCode)) SetSolvedQuietly(kVictoryDelay);
}
