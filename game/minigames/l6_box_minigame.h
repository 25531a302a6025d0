// The box with a keypad: "button_0".."button_9" type their digit, "button_p" and "button_on"
// only click; a held key shows its pressed look until the mouse button is released. The four
// cells "code1".."code4" show the digits typed; the box's code wins at its fourth digit, and
// a digit typed after four wrong ones clears the display and is lost.
#pragma once

#include <string>
#include <vector>

#include "game/minigames/minigame.h"

class cL6BoxMinigame : public cMinigame {
public:
    static constexpr size_t kCodeLength = 4;
    static constexpr const char* kCode = "9685";
    static constexpr float kVictoryDelay = 1.0f;

    explicit cL6BoxMinigame(cSceneObject* parent);

    void Show() override;
    bool ProcessInput() override;

    const std::string& GetEntered() const { return m_entered; }

private:
    void PressAt(size_t index);
    void RefreshDisplay();

    std::vector<cSceneObject*> m_buttons;
    size_t m_digitButtons = 0;
    std::vector<cSceneObject*> m_display;
    cSceneObject* m_pressed = nullptr;
    std::string m_entered;
};
