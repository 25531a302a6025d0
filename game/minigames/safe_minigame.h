// The safe's combination lock: the player drags the dial round its centre; the dial's place is
// a fraction of a turn, and eight windows of that fraction stand for eight symbols. Letting go
// inside the window of the combination's next symbol lights it; four in order open the safe.
// Letting go at another symbol, or between two, sounds a miss, flashes a red glow round the
// dial and keeps the progress.
#pragma once

#include <array>
#include <vector>

#include "game/minigames/dial_grip.h"
#include "game/minigames/minigame.h"

class cSafeMinigame : public cMinigame {
public:
    static constexpr int kSymbolCount = 8;
    static constexpr int kCombinationLength = 4;
    // A new turning sound waits this long after the previous one has ended.
    static constexpr float kSoundLock = 0.3f;

    struct DialWindow {
        float lower;
        float upper;
        int symbol;
    };

    explicit cSafeMinigame(cSceneObject* parent);

    void Show() override;
    bool ProcessInput() override;
    void Update(float dt) override;

    // The symbol whose window holds the dial position (the first in the windows' order), or
    // -1 between windows.
    static int SymbolAt(float dialPosition);

    float GetDialPosition() const { return m_dialPosition; }
    int GetProgress() const { return m_progress; }
    bool IsDragging() const { return m_dragging; }

private:
    void Turn(const Ray& pickRay);
    void Release();

    cDialGrip m_grip;
    cSceneObject* m_handle = nullptr;
    std::vector<cSceneObject*> m_symbols;
    cSceneObject* m_missGlow = nullptr;
    std::array<int, kCombinationLength> m_combination{};
    int m_progress = 0;
    bool m_dragging = false;
    float m_dialPosition = 0.0f;
    float m_soundLock = 0.0f;
};
