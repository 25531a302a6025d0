// The flute: five valves ("kapan_off_<n>", lit from below by "kapan_on_<n>") and a hidden
// melody, a random order of the valves drawn anew each time the game opens. A valve pressed in
// the melody's order stays down and opens the flute one step further ("open_<n>"); a wrong one
// raises every pressed valve and the melody starts over. After the last note a key appears
// with the sound "keys", and once that sound has ended the game is won.
#pragma once

#include <string>
#include <vector>

#include "game/minigames/minigame.h"

class cTubeMinigame : public cMinigame {
public:
    static constexpr int kMelodyLength = 5;

    explicit cTubeMinigame(cSceneObject* parent);

    void Show() override;
    bool ProcessInput() override;
    void Update(float dt) override;

    int GetNotesPlayed() const { return m_notesPlayed; }
    // The valve pressed last, while its clips play (null otherwise).
    cSceneObject* GetPressedValve() const { return m_pressedValve; }

private:
    void DrawMelody();
    void Press(size_t valve);
    void Judge();
    void Raise(int valve);
    void PlayClip(const std::string& clip);

    std::vector<cSceneObject*> m_openings;
    std::vector<cSceneObject*> m_valveLights;
    std::vector<cSceneObject*> m_valves;
    std::vector<int> m_melody;
    int m_notesPlayed = 0;
    cSceneObject* m_pressedValve = nullptr;
};
