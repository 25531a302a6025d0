// The platens: a melody memory game over five rounds. The game plays a random sequence on its
// rollers ("walik_<n>", each lighting up with its own melody sound) and the player clicks the
// rollers in the same order. Round r (from 0) plays r + 2 notes. A correct round lights its
// green lamp; a wrong note lights the red lamps from the round's own to the fifth and plays a
// new sequence of the same length. The fifth correct round wins. The first tune waits for the
// frame to be shown, and on the player's turn the button "again" plays the tune once more
// (the player starts it over from its first note).
#pragma once

#include <vector>

#include "game/minigames/minigame.h"

class cPlatensMinigame : public cMinigame {
public:
    static constexpr int kRounds = 5;
    static constexpr float kPauseSeconds = 1.2f;
    // The wait before a tune asked for again.
    static constexpr float kAgainPauseSeconds = 0.4f;

    // The notes of a new sequence: roller indices below `rollers`, none the same as the one
    // before it when there is more than one roller. Empty without rollers.
    static std::vector<int> DealSequence(int notes, int rollers);
    static int NotesInRound(int round) { return round + 2; }

    explicit cPlatensMinigame(cSceneObject* parent);

    void Show() override;
    bool ProcessInput() override;
    void Update(float dt) override;

    int GetRound() const { return m_round; }
    bool IsPlayingBack() const { return m_playback; }

private:
    int HitRoller() const;
    void PlayRoller(int roller);
    void OnCorrect(int roller);
    void OnWrong();
    void StartPlayback();
    void OnAgainClicked(cSceneObject* sender);
    static void LightLamp(const std::vector<cSceneObject*>& lamps, int index);

    std::vector<cSceneObject*> m_rollers;
    std::vector<cSceneObject*> m_redLamps;
    std::vector<cSceneObject*> m_greenLamps;
    std::vector<int> m_sequence;
    int m_playbackIndex = 0;
    int m_inputIndex = 0;
    bool m_playback = false;
    int m_round = 0;
    float m_pause = 0.0f;
};
