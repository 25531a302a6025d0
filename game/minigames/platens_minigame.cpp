/*
 * Plays a growing sequence of notes and checks the player's clicks against it, round by round.
 * Update owns the playback: it deals a sequence when there is none, plays one note at a time and
 * then hands the turn over by clearing m_playback. ProcessInput works only while that flag is
 * clear, and a finished round or a wrong note drops the sequence and sets the flag again. The win
 * is also declared in Update, once the round count has reached its limit.
 */
#include "game/minigames/platens_minigame.h"

#include <string>

#include "core/input/input_manager.h"
#include "core/log.h"
#include "core/random.h"

std::vector<int> cPlatensMinigame::DealSequence(int notes, int rollers) {
    std::vector<int> sequence;
    if (rollers <= 0) return sequence;
    for (int i = 0; i < notes; ++i) {
        int note = Rand() % rollers;
        // A repeated note moves on to the next roller: with 3 rollers, drawing 2 after 2 gives (2
        // + 1) % 3 = 0. With a single roller the result is 0 again, so repeats remain.
        if (!sequence.empty() && note == sequence.back()) note = (note + 1) % rollers;
        sequence.push_back(note);
    }
    return sequence;
}

cPlatensMinigame::cPlatensMinigame(cSceneObject* parent) : cMinigame("platens", parent) {
    FindNumberedChildren(m_rollers, "walik_", 1);
    FindNumberedChildren(m_redLamps, "lamp_red_", 1);
    FindNumberedChildren(m_greenLamps, "lamp_green_", 1);
    // Without rollers no melody is dealt: the game can only be skipped.
    if (m_rollers.empty()) LOG_WARNING("Minigame 'platens': the scene has no rollers");
    for (int i = 1; i <= 6; ++i)
        AddSound("melody" + std::to_string(i), "melody" + std::to_string(i));
    AddSound("error", "error");
    AddSound("bingo", "bingo");
    ConnectEvent("again", "on_click", MakeDelegate(this, &cPlatensMinigame::OnAgainClicked));
}

void cPlatensMinigame::Show() {
    cMinigame::Show();
    m_sequence.clear();
    m_playbackIndex = 0;
    m_inputIndex = 0;
    m_pause = kPauseSeconds;
    m_playback = true;
    m_round = 0;
}

void cPlatensMinigame::Update(float dt) {
    cMinigame::Update(dt);
    // A tune played while the frame still fades in would be half missed.
    if (GetState() == kAppear) return;
    m_pause -= dt;
    // The pause is not waited for once all rounds are done. Playback must still be on to get past
    // this line, which is why OnCorrect starts it even after the last round.
    if ((m_pause > 0.0f && m_round < kRounds) || !m_playback) return;
    if (m_round >= kRounds) {
        // Won whether or not the last green lamp has a clip to play.
        if (!IsSolved()) SetSolved(PlaySound("victory", false, true));
        return;
    }
    // An empty sequence is the request for a new one. OnAgainClicked leaves it filled, so the same
    // tune is played again.
    if (m_sequence.empty()) {
        m_sequence = DealSequence(NotesInRound(m_round), int(m_rollers.size()));
        m_playbackIndex = 0;
        m_inputIndex = 0;
    }
    // Holds back the next note, and after the last note the player's turn, until the running clip
    // has ended.
    if (IsPlayingClip()) return;
    if (m_playbackIndex >= int(m_sequence.size())) {
        m_playback = false;
        return;
    }
    PlayRoller(m_sequence[size_t(m_playbackIndex)]);
    ++m_playbackIndex;
}

void cPlatensMinigame::PlayRoller(int roller) {
    // Rollers share one clip name, while the sounds are numbered from 1: roller 0 plays "melody1".
    m_rollers[size_t(roller)]->GetMotionController().PlayMotion("wal1");
    PlaySound("melody" + std::to_string(roller + 1), false, true);
}

int cPlatensMinigame::HitRoller() const {
    for (size_t i = 0; i < m_rollers.size(); ++i) {
        Ray ray;
        if (m_rollers[i]->GetLocalPickRay(ray) && m_rollers[i]->HitTestVisual(ray)) return int(i);
    }
    return -1;
}

bool cPlatensMinigame::ProcessInput() {
    const cInputManager* input = cInputManager::InstancePointer();
    if (IsSolved() || m_playback || !input || !input->IsMousePressed(0) || IsPlayingClip()) {
        return false;
    }
    const int roller = HitRoller();
    if (roller < 0) return false;
    if (m_inputIndex < int(m_sequence.size()) && roller == m_sequence[size_t(m_inputIndex)]) {
        OnCorrect(roller);
    } else {
        OnWrong();
    }
    return false;
}

void cPlatensMinigame::OnCorrect(int roller) {
    PlayRoller(roller);
    // m_inputIndex is not reset when the round is complete; Update does that when it deals the
    // next sequence.
    ++m_inputIndex;
    if (m_inputIndex < int(m_sequence.size())) return;
    PlaySound("bingo", false, true);
    m_sequence.clear();
    // The lamp is lit before the round advances, so round 0 lights the lamp at index 0.
    LightLamp(m_greenLamps, m_round);
    ++m_round;
    StartPlayback();
}

void cPlatensMinigame::OnWrong() {
    PlaySound("error", false, true);
    // A mistake in round 2 lights the red lamps at indices 2, 3 and 4. The round itself stays, so
    // the next deal has the same length.
    for (int lamp = m_round; lamp < kRounds; ++lamp) LightLamp(m_redLamps, lamp);
    m_sequence.clear();
    m_inputIndex = 0;
    StartPlayback();
}

void cPlatensMinigame::StartPlayback() {
    m_pause = kPauseSeconds;
    m_playback = true;
}

void cPlatensMinigame::LightLamp(const std::vector<cSceneObject*>& lamps, int index) {
    // A scene with fewer lamps than rounds simply shows fewer.
    if (index >= 0 && index < int(lamps.size())) {
        lamps[size_t(index)]->GetMotionController().PlayMotion("fadeon");
    }
}

void cPlatensMinigame::OnAgainClicked(cSceneObject*) {
    // A replay is granted only on the player's turn, and it also discards the notes entered so
    // far.
    if (IsSolved() || m_playback || m_sequence.empty()) return;
    m_playbackIndex = 0;
    m_inputIndex = 0;
    m_pause = kAgainPauseSeconds;
    m_playback = true;
}
