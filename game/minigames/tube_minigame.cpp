/*
 * Compares valve presses with a shuffled list of valve indices, one press at a time. ProcessInput
 * stores the press in m_pressedValve, Update passes it to Judge when the clips have ended, and
 * Judge either advances m_notesPlayed or sends everything back to the start. While a press waits
 * for judgement, no other is accepted. Show resets this state and draws a new melody.
 */
#include "game/minigames/tube_minigame.h"

#include <algorithm>

#include "core/input/input_manager.h"
#include "core/log.h"
#include "core/random.h"

namespace {

// Valve and opening numbers are 1-based in the clip names.
std::string ValveClip(int valve, const char* suffix) {
    return "klapan_" + std::to_string(valve + 1) + suffix;
}

// Takes the number as it appears in the clip name, whereas ValveClip takes a 0-based index and
// adds one.
std::string OpeningClip(int opening, const char* suffix) {
    return "open_" + std::to_string(opening) + suffix;
}

// Visibility has to be read before it is set: only an object that was hidden skips a draw.
void ShowWithSkip(cSceneObject* object) {
    object->SetSkipDrawOnce(!object->IsVisible());
    object->SetVisible(true);
}

}  // namespace

cTubeMinigame::cTubeMinigame(cSceneObject* parent) : cMinigame("tube", parent) {
    FindNumberedChildren(m_openings, "open_", 1);
    FindNumberedChildren(m_valveLights, "kapan_on_", 1);
    FindNumberedChildren(m_valves, "kapan_off_", 1);
    // The melody names only valves that exist, so a scene with fewer can still be played.
    if (m_valves.size() < size_t(kMelodyLength)) {
        LOG_WARNING("Minigame 'tube': the scene has %zu valves; the melody uses those only",
                    m_valves.size());
    }
    for (int i = 1; i <= 5; ++i) AddSound("flute" + std::to_string(i), "flute" + std::to_string(i));
    AddSound("keys", "keys");
}

void cTubeMinigame::Show() {
    cMinigame::Show();
    cMotionController& motion = GetMotionController();
    motion.PlayMotion(OpeningClip(1, "_on"));
    // Setting the clip to its full length shows the first opening at once instead of playing it
    // in. Without openings the length falls back to 0.
    const float shown =
        m_openings.empty()
            ? 0.0f
            : m_openings[0]->GetMotionController().GetMotionLengthOf(OpeningClip(1, "_on"));
    motion.SetMotionTime(OpeningClip(1, "_on"), shown);
    for (size_t i = 0; i < m_valves.size(); ++i) {
        cMotionController& valve = m_valves[i]->GetMotionController();
        const std::string up = ValveClip(int(i), "_off_fadein");
        valve.PlayMotion(up);
        valve.SetMotionTime(up, valve.GetMotionLengthOf(up));
        // Valves left down by an earlier opening are pressable again.
        m_valves[i]->SetEnabled(true);
    }
    DrawMelody();
    m_notesPlayed = 0;
    // A valve still waiting when the game closed is not judged against the new melody.
    m_pressedValve = nullptr;
}

// Each drawn valve leaves the list, so none repeats: from {0, 1, 2, 3, 4} a pick at 3 gives note 3
// and leaves {0, 1, 2, 4}. With no valves the melody stays empty.
void cTubeMinigame::DrawMelody() {
    std::vector<int> left;
    for (int i = 0; i < std::min(kMelodyLength, int(m_valves.size())); ++i) left.push_back(i);
    m_melody.clear();
    while (!left.empty()) {
        // The cast comes before the remainder, so the index stays within the list even for a
        // negative random number.
        const size_t at = size_t(Rand()) % left.size();
        m_melody.push_back(left[at]);
        left.erase(left.begin() + std::ptrdiff_t(at));
    }
}

void cTubeMinigame::PlayClip(const std::string& clip) {
    GetMotionController().PlayMotion(clip);
}

bool cTubeMinigame::ProcessInput() {
    const cInputManager* input = cInputManager::InstancePointer();
    // Equal counts refuse presses after the last note, and also when the melody is empty.
    if (IsSolved() || m_pressedValve || m_notesPlayed == int(m_melody.size()) || IsAnimating() ||
        !input || !input->IsMousePressed(0)) {
        return false;
    }
    for (size_t i = 0; i < m_valves.size(); ++i) {
        Ray ray;
        if (!m_valves[i]->GetLocalPickRay(ray) || !m_valves[i]->HitTestVisual(ray)) continue;
        // A valve that is down already takes no press.
        if (m_valves[i]->IsEnabled()) Press(i);
        // The search ends at the first valve hit even if it is down, so a click does not reach
        // another valve behind it.
        break;
    }
    return false;
}

void cTubeMinigame::Press(size_t valve) {
    m_pressedValve = m_valves[valve];
    // The valve stays disabled until Judge raises it, so a note already played cannot be pressed
    // twice.
    m_pressedValve->SetEnabled(false);
    if (valve < m_valveLights.size()) ShowWithSkip(m_valveLights[valve]);
    PlaySound("flute" + std::to_string(valve + 1), false, true);
    PlayClip(ValveClip(int(valve), "_off_fadeout"));
    PlayClip(ValveClip(int(valve), "_on_fadein"));
}

void cTubeMinigame::Update(float dt) {
    cMinigame::Update(dt);
    if (m_pressedValve && !IsAnimating()) {
        // Without the test for an empty melody, a scene with no valves would win at once, since 0
        // notes of 0 are played.
        Judge();
    } else if (!m_melody.empty() && m_notesPlayed == int(m_melody.size()) && !IsAnimating() &&
               !IsSolved() && !IsSoundPlaying("keys")) {
        SetSolved(PlaySound("victory", false, true));
    }
}

void cTubeMinigame::Judge() {
    const int pressed =
        int(std::find(m_valves.begin(), m_valves.end(), m_pressedValve) - m_valves.begin());
    const int n = m_notesPlayed;
    m_pressedValve = nullptr;
    if (n < int(m_melody.size()) && m_melody[size_t(n)] == pressed) {
        // The flute shows opening n + 1 while n notes are played: the third right note (n = 2)
        // closes "open_3" and shows "open_4".
        PlayClip(OpeningClip(n + 1, "_off"));
        PlayClip(OpeningClip(n + 2, "_on"));
        m_notesPlayed = n + 1;
        if (m_notesPlayed == int(m_melody.size())) {
            PlayClip("key");
            PlaySound("keys", false, true);
        }
        return;
    }
    // With no notes played the flute already shows its first opening, so there is nothing to move
    // back.
    if (n > 0) {
        PlayClip(OpeningClip(n + 1, "_off"));
        PlayClip(OpeningClip(1, "_on"));
    }
    Raise(pressed);
    // The valves that are down are the first n of the melody plus the wrong one just pressed.
    for (int i = 0; i < n; ++i) Raise(m_melody[size_t(i)]);
    m_notesPlayed = 0;
    for (cSceneObject* valve : m_valves) {
        valve->SetEnabled(true);
        valve->SetVisible(true);
    }
}

// Plays the opposite pair of the clips that Press starts.
void cTubeMinigame::Raise(int valve) {
    PlayClip(ValveClip(valve, "_off_fadein"));
    PlayClip(ValveClip(valve, "_on_fadeout"));
}
