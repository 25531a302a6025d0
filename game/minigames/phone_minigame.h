// The telephone keypad: a pressed key is hidden while the mouse button is held, showing what
// lies beneath it, and comes back on release. It has no win of its own; it ends by its skip
// button, by the cheat key or by being closed.
#pragma once

#include <vector>

#include "game/minigames/minigame.h"

class cPhoneMinigame : public cMinigame {
public:
    explicit cPhoneMinigame(cSceneObject* parent);

    void Show() override;
    bool ProcessInput() override;

    cSceneObject* GetPressedButton() const { return m_pressed; }
    const std::vector<cSceneObject*>& GetButtons() const { return m_buttons; }

private:
    void Release();

    std::vector<cSceneObject*> m_buttons;
    cSceneObject* m_pressed = nullptr;
};
