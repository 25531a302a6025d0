// The wire: three clicks anywhere cut it. Each click plays the scene's "hit<n>" clip; past its
// middle the "break<n>" clip and the cutting sound follow; once the third break has played
// the game is won.
#pragma once

#include "game/minigames/minigame.h"

class cWireMinigame : public cMinigame {
public:
    static constexpr int kCutsToWin = 3;
    static constexpr float kVictoryDelay = 1.0f;

    explicit cWireMinigame(cSceneObject* parent);

    void Show() override;
    bool ProcessInput() override;
    void Update(float dt) override;

    int GetCuts() const { return m_cuts; }

private:

    int m_cuts = 0;
    bool m_cutPending = false;
};
