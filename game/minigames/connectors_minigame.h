// The circuit board: loose wire pieces are dragged onto slots, each slot joining the two
// numbered nodes its "link" names. Power floods from node 0 over the board's own wires and the
// placed pieces and lights each reached node's lamp; lighting node 29 wins. A piece dropped on
// a slot that does not take it (another kind's, or one already held) goes home with the error
// sound and shows red for a moment.
#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "game/minigames/minigame.h"
#include "game/minigames/minigame_hits.h"
#include "graphics/math/matrix.h"

class cConnectorsMinigame : public cMinigame {
public:
    using Links = std::multimap<int, int>;

    static constexpr int kSourceNode = 0;
    static constexpr int kGoalNode = 29;

    explicit cConnectorsMinigame(cSceneObject* parent);

    void Show() override;
    bool ProcessInput() override;
    void Update(float dt) override;

    // The board's own wires, each stored both ways.
    static Links FixedLinks();
    // The nodes power reaches from the source over links; nodes outside 0..nodeCount-1 are
    // never powered and carry nothing.
    static std::vector<bool> Flood(const Links& links, int nodeCount);
    // The two nodes of a "link" text "a-b"; none when it does not read as two integers.
    static std::optional<std::pair<int, int>> ParseLinkText(const std::string& text);

    cSceneObject* GetDraggedPiece() const { return m_dragged; }
    // The piece shown red for a drop on a slot that does not take it, or null.
    cSceneObject* GetWrongPiece() const { return m_wrongTint.Object(); }

private:
    const std::vector<cSceneObject*>& SlotsFor(size_t piece) const;
    std::optional<std::pair<int, int>> ParseLink(cSceneObject* slot);
    void AddLink(int a, int b);
    void RemoveLink(int a, int b);
    void Repower();
    void Drop();
    void Take();
    void Follow();
    bool IsTaken(const cSceneObject* slot) const;
    bool IsOverASlot() const;
    void AnswerWrongDrop(cSceneObject* piece);

    std::vector<cSceneObject*> m_verticalSlots;
    std::vector<cSceneObject*> m_horizontalSlots;
    std::vector<cSceneObject*> m_diagonalSlots;
    std::vector<cSceneObject*> m_pieces;
    std::vector<size_t> m_kinds;  // each piece's place in the order of the names
    std::vector<cSceneObject*> m_placements;
    std::vector<cSceneObject*> m_lamps;
    Links m_links;
    Links m_fixedLinks;
    std::vector<Matrix> m_homes;
    cSceneObject* m_indicator = nullptr;
    cSceneObject* m_dragged = nullptr;
    minigame_hits::cWrongTint m_wrongTint;
};
