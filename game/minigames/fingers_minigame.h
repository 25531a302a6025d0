// The hand: loose pieces are carried one at a time onto their own marked places. A click picks
// a piece up, it follows the cursor, the next click drops it: on its own place it stays, faded,
// and the place lights up; anywhere else it goes back, and from another piece's place with an
// error and a moment of red. Every piece placed wins.
#pragma once

#include <vector>

#include "game/minigames/minigame.h"
#include "game/minigames/minigame_hits.h"
#include "graphics/math/matrix.h"

class cFingersMinigame : public cMinigame {
public:
    explicit cFingersMinigame(cSceneObject* parent);

    void Show() override;
    bool ProcessInput() override;
    void Update(float dt) override;

    cSceneObject* GetCarried() const { return m_carried; }
    int GetRemaining() const { return m_remaining; }

private:
    void Drop();
    void PickUp();
    void Follow();

    std::vector<cSceneObject*> m_places;
    std::vector<cSceneObject*> m_pieces;
    cSceneObject* m_carried = nullptr;
    Matrix m_pickup = kIdentityMatrix;
    int m_remaining = 0;
    minigame_hits::cWrongTint m_wrong;
};
