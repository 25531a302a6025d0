// The first code panel: three number wheels behind the window "square". When they show the
// panel's code the game is won a second later. Every opening asks for the wheels to be turned
// again.
#pragma once

#include "game/minigames/code_wheels.h"
#include "game/minigames/minigame.h"

class cCodeEnter1Minigame : public cMinigame {
public:
    static constexpr float kVictoryDelay = 1.0f;

    explicit cCodeEnter1Minigame(cSceneObject* parent);

    void Show() override;
    bool ProcessInput() override;
    void Update(float dt) override;

    const cCodeWheels::Values& GetValues() const { return m_wheels.GetValues(); }

private:
    cCodeWheels m_wheels;
};
