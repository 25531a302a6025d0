// The stone heads: eight heads on an 8 x 8 board of points. A click selects a head, a click on
// a free point slides it there. Heads that share a row, a column or a diagonal keep their plain
// look and the line between them shows; a head that attacks none lights up. No attack: won.
#pragma once

#include <array>
#include <map>
#include <utility>
#include <vector>

#include "game/minigames/minigame.h"
#include "graphics/math/matrix.h"

class cFacesMinigame : public cMinigame {
public:
    static constexpr int kSize = 8;
    static constexpr int kHeads = 8;
    static constexpr float kSlideSeconds = 0.2f;
    static constexpr float kSelectedScale = 1.1f;

    using Board = std::array<int, kSize * kSize>;  // 0 empty, else head index + 1
    struct Attack {
        int head = 0;   // the head's index
        int other = 0;  // the index of the head it attacks
    };

    explicit cFacesMinigame(cSceneObject* parent);

    void Show() override;
    bool ProcessInput() override;
    void Update(float dt) override;

    // The attacks between the heads standing at places (row, column) on board, head by head
    // and in the order up, down, left, right and the four diagonals.
    static std::vector<Attack> FindAttacks(const Board& board,
                                           const std::array<std::pair<int, int>, kHeads>& places);
    // The point ids (row x 10 + column) from one place to another along a line, both ends
    // included.
    static std::vector<int> LineBetween(std::pair<int, int> from, std::pair<int, int> to);
    // The two point ids a ray's name ("ray_AA_BB") links; none for a name that does not say.
    static bool ParseRayName(const std::string& name, int& a, int& b);

    cSceneObject* GetSelected() const { return m_selected; }
    bool IsSliding() const { return m_moving != nullptr; }
    std::pair<int, int> GetPlace(int head) const { return m_places[size_t(head)]; }
    // The head attacks no other and shows its lit look.
    bool IsLit(int head) const { return m_lit[size_t(head)]; }

private:
    void Place(int head, int row, int column, bool instant);
    void Evaluate();
    void ShowLine(std::pair<int, int> from, std::pair<int, int> to);
    cSceneObject* PointAt(int row, int column) const;
    void Click();

    std::map<int, cSceneObject*> m_points;
    std::map<int, cSceneObject*> m_rays;
    std::vector<cSceneObject*> m_heads;
    std::vector<Matrix> m_offsets;
    std::array<std::pair<int, int>, kHeads> m_places{};
    Board m_board{};
    std::array<bool, kHeads> m_lit{};
    std::array<cSceneObject*, kSize * kSize> m_grid{};
    cSceneObject* m_selected = nullptr;
    Matrix m_saved = kIdentityMatrix;
    cSceneObject* m_moving = nullptr;
    Matrix m_target = kIdentityMatrix;
    Vec3 m_delta;
    float m_moveTime = 0.0f;
};
