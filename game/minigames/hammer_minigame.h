// The hammer: holding the left button winds the hammer back, releasing it strikes the stone.
// A hold of the right length is a good strike that breaks the stone one stage further; one
// too short or too long is a miss. Seven good strikes win. Every good strike makes the game
// faster: while no strike is in flight its time runs (good strikes / 3 + 0.8) times as fast.
// A hold lasts from its press to its release as the events tell, not the frames that showed
// them: on a slow machine a short hold may fall within one frame, or span two long ones.
#pragma once

#include <string>

#include "game/minigames/minigame.h"

class cInputManager;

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
    void BeginHold(const cInputManager& input);
    void StrikeNow();
    void UpdateImpact();
    void Impact();
    void PlayClip(cSceneObject* object, const std::string& clip);

    cSceneObject* m_emitter = nullptr;
    cSceneObject* m_background = nullptr;
    cSceneObject* m_strike = nullptr;
    std::string m_strikeClip;
    // The game's time since the hold began, which lifts the hammer and ends a hold too long.
    float m_holdTime = 0.0f;
    // When the hold's press happened, on the main loop's clock; untimed for a button already
    // down when the game began to take input, whose hold counts from then in the game's time.
    double m_pressTime = 0.0;
    bool m_pressTimed = false;
    float m_inputLock = 0.0f;
    int m_goodStrikes = 0;
    bool m_holding = false;
    bool m_striking = false;
    bool m_miss = false;
};
