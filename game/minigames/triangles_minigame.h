// The triangles: sixteen triangles fill a triangular board, each with three coloured lights
// along its sides; twelve fixed lights stand at the board's border. A click turns a triangle
// by a third. A light shines when its colour equals the colour shown toward it across its
// side; the game is won when every light shines. Each opening turns the triangles at random.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/minigames/minigame.h"
#include "graphics/math/matrix.h"

class cTrianglesMinigame : public cMinigame {
public:
    enum Colour { kRed = 0, kWhite = 1, kGreen = 2, kYellow = 3, kNoColour = -1 };
    static constexpr int kNodeCount = 28;
    static constexpr int kTriangleCount = 16;

    // The colour an object's name gives its light.
    static int ColourOfName(const std::string& name);
    // Which of a triangle's three light slots lies on its side `side` (0..2) after `turn`
    // thirds (0..2).
    static int SlotOnSide(int side, int turn);

    explicit cTrianglesMinigame(cSceneObject* parent);

    void Show() override;
    bool ProcessInput() override;
    void Update(float dt) override;

    const std::vector<int>& GetTurns() const { return m_turns; }
    bool IsTurning() const { return m_turning != nullptr; }

private:
    struct Node {
        cSceneObject* triangle = nullptr;
        int triangleIndex = -1;  // -1 for a fixed light
        std::array<cSceneObject*, 3> lights{};
        std::array<int, 3> colours{kNoColour, kNoColour, kNoColour};
        std::array<int, 3> neighbours{};
    };

    void BuildNodes();
    void BuildTriangleNode(Node& node, int triangleIndex);
    void BuildLightNode(Node& node, const char* lightName);
    int TurnOf(const Node& node) const;
    // The colour node `index` shows toward its neighbour `toward`.
    int ShownColour(int index, int toward) const;
    void CheckAll();
    void StartTurn(size_t index);

    std::vector<cSceneObject*> m_triangles;
    std::vector<Matrix> m_startMatrices;
    std::vector<int> m_turns;
    std::array<Node, kNodeCount> m_nodes;
    cSceneObject* m_turning = nullptr;
    bool m_turnPending = false;
};
