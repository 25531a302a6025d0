// The tower: eight balls, two of each colour, in a board of twelve places, four of which form
// a ring that turns. A click on a ball rolls it into a free open neighbouring place, a click
// on the ring turns it a quarter; every colour on its two target places wins.
#pragma once

#include <array>
#include <vector>

#include "game/minigames/minigame.h"
#include "graphics/math/matrix.h"

class cTowerMinigame : public cMinigame {
public:
    static constexpr int kCells = 12;
    static constexpr int kRingCells = 4;
    static constexpr float kBallDepth = -400.0f;
    enum Colour { kEmpty = 0, kWhite = 1, kRed = 2, kGreen = 3, kYellow = 4 };
    enum Direction { kUp, kDown, kLeft, kRight, kDirections };

    // The board's rules without the scene: colours, open flags and the ring's turn.
    struct Board {
        std::array<int, kCells> colour{};
        std::array<bool, kCells> open{};
        int ringIndex = 0;
        // The cell a ball in `cell` rolls to, or -1 when it cannot move.
        int RollTarget(int cell) const;
        // The ring's turn: the cells whose contents swap (from, to).
        std::pair<int, int> RingTurn() const;
        bool IsSolved() const;
    };
    static Board StartBoard();
    // The neighbour of cell in a direction, or -1.
    static int Neighbour(int cell, Direction direction);

    explicit cTowerMinigame(cSceneObject* parent);

    void Show() override;
    bool ProcessInput() override;
    void Update(float dt) override;

    const Board& GetBoard() const { return m_board; }
    cSceneObject* GetMovingBall() const { return m_movingBall; }

private:
    bool ClickBall();
    void TurnRing();
    Matrix BallPlacement(const Matrix& world) const;

    std::vector<cSceneObject*> m_places;
    std::vector<Matrix> m_placeHomes;
    std::vector<cSceneObject*> m_balls;
    std::vector<Matrix> m_ballStarts;
    cSceneObject* m_ring = nullptr;
    Board m_board;
    std::array<cSceneObject*, kCells> m_cellBalls{};
    cSceneObject* m_movingBall = nullptr;
    cSceneObject* m_targetPlace = nullptr;
};
