// The picture on three rings: each ring's pieces lie shuffled on its numbered places. A click
// selects a piece, a click on another piece of the same ring makes the two fly to each other's
// places; a piece of another ring drops the selection with an error and stands red for a moment.
// Every piece on the place of its own number completes the picture.
#pragma once

#include <array>
#include <vector>

#include "game/minigames/minigame.h"
#include "game/minigames/minigame_hits.h"

class cPictureMinigame : public cMinigame {
public:
    static constexpr int kRings = 3;
    static constexpr int kKeyCheck = 0x3F;  // F5
    // A piece within this distance (in x and y) of a place's centre lies on it.
    static constexpr float kOnPlace = 10.0f;

    explicit cPictureMinigame(cSceneObject* parent);

    void Show() override;
    bool ProcessInput() override;
    void Update(float dt) override;

    // Solves the game when every piece lies on its own place.
    void CheckSolved();

    cSceneObject* GetSelected() const { return m_selected; }
    bool IsSwapping() const { return m_selected && m_second; }

private:
    void Select();
    void Swap();
    void Deselect();
    void AnswerOtherRing();
    void EndSwap();
    void FinishFlights();
    cSceneObject* PlaceUnderCursor(int ring) const;

    std::array<std::vector<cSceneObject*>, kRings> m_pieces;
    std::array<std::vector<cSceneObject*>, kRings> m_places;
    cSceneObject* m_firstPlace = nullptr;
    cSceneObject* m_secondPlace = nullptr;
    cSceneObject* m_selected = nullptr;
    cSceneObject* m_second = nullptr;
    int m_selectedRing = 0;
    bool m_swapStarting = false;
    minigame_hits::cWrongTint m_wrong;
};
