// The hint button's charge, kept with the player's progress so that it outlasts a location
// and a run of the game. It fills over time while the game panel shows; a hint given spends
// it all; a cheat key, a script or a reset game fills it at once. It stays from 0 to 1.
#pragma once

class cHintCharge {
public:
    // Per second: from empty to full in 50 s.
    static constexpr float kRate = 0.02f;

    // Grows by dt seconds at the rate, up to full.
    void Advance(float dt);
    void Spend() { m_value = 0.0f; }
    void Fill() { m_value = 1.0f; }
    // A value read back from a saved game; outside 0 to 1 (or no number) it is brought in.
    void Restore(float value);

    float Value() const { return m_value; }
    bool IsFull() const { return m_value >= 1.0f; }
    // Spent and not grown since: the button's clips start again from their beginning.
    bool IsSpent() const { return m_value == 0.0f; }

private:
    float m_value = 0.0f;
};
