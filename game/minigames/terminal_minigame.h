// The keypad terminal: keys "button0".."button9" type their digit into a six-digit display
// ("code0".."code5", padded with "0"). At the sixth digit the entry is checked: a wrong one
// plays "mistake" and clears once the clip is over, the right one plays "correct" and wins
// when it has played.
#pragma once

#include <string>
#include <vector>

#include "game/minigames/minigame.h"

class cTerminalMinigame : public cMinigame {
public:
    static constexpr size_t kCodeLength = 6;
    static constexpr const char* kCode = "418072";

    explicit cTerminalMinigame(cSceneObject* parent);

    void Show() override;
    void Update(float dt) override;

    const std::string& GetEntry() const { return m_entry; }

private:
    void OnKeyClicked(cSceneObject* key);
    void RefreshDisplay();

    std::vector<cSceneObject*> m_keys;
    std::vector<cSceneObject*> m_display;
    std::string m_entry;
};
