// The hammer: holding the left button winds the hammer back, releasing it strikes the stone.
// A hold of the right length is a good strike that breaks the stone one stage further; one
// too short or too long is a miss. Seven good strikes win. Every good strike makes the game
// faster: while no strike is in flight its time runs (good strikes / 3 + 0.8) times as fast.
#pragma once

#include <string>

#include "game/minigames/minigame.h"

class cHammerMinigame : public cMinigame {
public:
    static constexpr int kStrikesToWin = 7;
    // Hold lengths in the game's own (scaled) time; both ends are good.
    static constexpr float kShortestGoodHold = 0.2f;
    static constexpr float kLongestGoodHold = 0.55f;
    // A hold this long strikes by itself.
    static constexpr float kAutoStrikeHold = 1.6f;
    static constexpr float kOpeningLock = 0.4f;
    static constexpr float kLockAfterStrike = 0.5f;
    // The part of the strike clip after which the hammer meets the stone.
    static constexpr float kImpactFraction = 0.45f;
    static constexpr float kStrikeDepth = -1200.0f;

    struct Strike {
        bool good;
        int clip;  // the strike clip is "hit" followed by this number
    };
    // A hold's strike; goodBefore is the count of good strikes before it.
    static Strike JudgeHold(float holdSeconds, int goodBefore);
    static float TimeScale(int goodStrikes);

    explicit cHammerMinigame(cSceneObject* parent);

    void Show() override;
    bool ProcessInput() override;
    void Update(float dt) override;

    int GetGoodStrikes() const { return m_goodStrikes; }
    bool IsHolding() const { return m_holding; }
    bool IsStriking() const { return m_striking; }
    // Input counts again: no strike in flight and the lock after the last one has run out.
    bool IsReady() const { return !m_striking && m_inputLock < 0.0f; }

private:
    void BeginHold();
    void StrikeNow();
    void UpdateImpact();
    void Impact();
    void PlayClip(cSceneObject* object, const std::string& clip);

    cSceneObject* m_emitter = nullptr;
    cSceneObject* m_background = nullptr;
    cSceneObject* m_strike = nullptr;
    std::string m_strikeClip;
    float m_holdTime = 0.0f;
    float m_inputLock = 0.0f;
    int m_goodStrikes = 0;
    bool m_holding = false;
    bool m_striking = false;
    bool m_miss = false;
};
