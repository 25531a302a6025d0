// The second code panel: three number wheels behind the window "okno", with a code of its
// own. The wheels keep what they were turned to when the panel is closed and opened again.
#pragma once

#include "game/minigames/code_wheels.h"
#include "game/minigames/minigame.h"

class cCodeEnter2Minigame : public cMinigame {
public:
    static constexpr float kVictoryDelay = 1.0f;

    explicit cCodeEnter2Minigame(cSceneObject* parent);

    bool ProcessInput() override;
    void Update(float dt) override;

    cCodeWheels::Values GetValues() const { return m_wheels.GetValues(); }

private:
    cCodeWheels m_wheels;
};
