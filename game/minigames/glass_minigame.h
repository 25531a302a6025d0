// The glass pane: nine rings of shards (direct children whose property "ring" reads 1..9),
// broken in order from the first ring to the ninth. The ring that breaks next darkens while
// the cursor is over one of its shards; a click breaks it ("brake<n>") with a crash. Once the
// ninth ring's clips have finished the game is solved, without a victory sound.
#pragma once

#include <array>
#include <vector>

#include "game/minigames/minigame.h"

class cGlassMinigame : public cMinigame {
public:
    static constexpr int kRingCount = 9;
    static constexpr float kVictoryDelay = 1.0f;

    explicit cGlassMinigame(cSceneObject* parent);

    void Show() override;
    bool ProcessInput() override;

    // 0..9: the index of the ring that breaks next (9 once every ring is broken).
    int GetCurrentRing() const { return m_currentRing; }
    bool IsHovered() const { return m_hover; }
    const std::vector<cSceneObject*>& GetRing(int index) const { return m_rings[size_t(index)]; }

private:
    bool IsCurrentRingUnderCursor();
    void Colour(const std::vector<cSceneObject*>& pieces, const Color& color);

    std::array<std::vector<cSceneObject*>, kRingCount> m_rings;
    int m_currentRing = 0;
    bool m_hover = false;
};
