// The glass pane: nine rings of shards (direct children whose property "ring" reads 1..9),
// broken in order from the first ring to the ninth. The ring that breaks next darkens while
// the cursor is over one of its shards; a click breaks it ("brake<n>") with a crash. A click on
// a ring out of turn sounds an error and shows that ring red for a moment. Once the ninth
// ring's clips have finished the game is solved: "Well done!" shows, without a victory sound.
#pragma once

#include <array>
#include <vector>

#include "game/minigames/minigame.h"

class cGlassMinigame : public cMinigame {
public:
    static constexpr int kRingCount = 9;
    static constexpr float kVictoryDelay = 1.0f;
    // How long a ring clicked out of turn stays red.
    static constexpr float kWrongSeconds = 0.4f;

    explicit cGlassMinigame(cSceneObject* parent);

    void Show() override;
    bool ProcessInput() override;
    void Update(float dt) override;

    // 0..9: the index of the ring that breaks next (9 once every ring is broken).
    int GetCurrentRing() const { return m_currentRing; }
    bool IsHovered() const { return m_hover; }
    // The ring (0..8) shown red for a click out of turn, or -1.
    int GetWrongRing() const { return m_wrongRing; }
    const std::vector<cSceneObject*>& GetRing(int index) const { return m_rings[size_t(index)]; }

private:
    static bool IsUnderCursor(const std::vector<cSceneObject*>& pieces);
    void AnswerWrongRing();
    void EndWrongRing();
    void Colour(const std::vector<cSceneObject*>& pieces, const Color& color);

    std::array<std::vector<cSceneObject*>, kRingCount> m_rings;
    int m_currentRing = 0;
    bool m_hover = false;
    int m_wrongRing = -1;
    float m_wrongTime = 0.0f;
};
