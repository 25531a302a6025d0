// The first code panel: three number wheels behind the window "square". When they show the
// panel's code the game is won a second later. Opened again, the wheels show and count what
// they showed when it closed.
#pragma once

#include "game/minigames/code_wheels.h"
#include "game/minigames/minigame.h"

class cCodeEnter1Minigame : public cMinigame {
public:
    static constexpr float kVictoryDelay = 1.0f;

    explicit cCodeEnter1Minigame(cSceneObject* parent);

    bool ProcessInput() override;
    void Update(float dt) override;

    cCodeWheels::Values GetValues() const { return m_wheels.GetValues(); }

private:
    cCodeWheels m_wheels;
};
