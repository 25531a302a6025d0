// The box with a keypad: "button_0".."button_9" type their digit, "button_p" and "button_on"
// only click; a held key shows its pressed look until the mouse button is released. The four
// cells "code1".."code4" show the digits typed; the box's code wins at its fourth digit
// ("Well done!" shows, without a victory sound). Four wrong digits sound an error and stand
// red on the display for a moment before it clears; a digit typed meanwhile begins the next
// try.
#pragma once

#include <string>
#include <vector>

#include "game/minigames/minigame.h"

class cL6BoxMinigame : public cMinigame {
public:
    static constexpr size_t kCodeLength = 4;
    static constexpr const char* kCode = "9685";
    static constexpr float kVictoryDelay = 1.0f;
    // How long a wrong code stays on the display.
    static constexpr float kWrongSeconds = 0.8f;

    explicit cL6BoxMinigame(cSceneObject* parent);

    void Show() override;
    bool ProcessInput() override;
    void Update(float dt) override;

    const std::string& GetEntered() const { return m_entered; }
    bool IsWrongShown() const { return m_wrongTime > 0.0f; }

private:
    void PressAt(size_t index);
    void RefreshDisplay();
    void ClearWrongCode();

    std::vector<cSceneObject*> m_buttons;
    size_t m_digitButtons = 0;
    std::vector<cSceneObject*> m_display;
    cSceneObject* m_pressed = nullptr;
    std::string m_entered;
    float m_wrongTime = 0.0f;
};
