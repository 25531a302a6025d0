/*
 * Hides a key while the mouse button holds it, so that what lies beneath shows, and brings it back
 * afterwards. The constructor gathers the keys into one list, ProcessInput keeps at most one of
 * them in m_pressed, and Release and Show restore keys through the same helper.
 */
#include "game/minigames/phone_minigame.h"

#include "core/input/input_manager.h"

namespace {

constexpr const char* kNamedButtons[] = {"button_lt",   "button_t",   "button_rt", "button_b",
                                         "button_talk", "button_end", "button_lb", "button_rb"};

void ShowButton(cSceneObject* button) {
    // The flag is taken from the old visibility, so this must run before SetVisible(true); a key
    // already showing gets false.
    button->SetSkipDrawOnce(!button->IsVisible());
    button->SetVisible(true);
}

}  // namespace

cPhoneMinigame::cPhoneMinigame(cSceneObject* parent) : cMinigame("phone", parent) {
    FindNumberedChildren(m_buttons, "button_", 0);
    // A scene without one of the named keys simply has fewer keys.
    for (const char* name : kNamedButtons) {
        if (cSceneObject* button = FindChild(name)) m_buttons.push_back(button);
    }
    AddSound("metal_cut", "metal_cut");
}

void cPhoneMinigame::Show() {
    cMinigame::Show();
    for (cSceneObject* button : m_buttons) ShowButton(button);
    m_pressed = nullptr;
}

bool cPhoneMinigame::ProcessInput() {
    const cInputManager* input = cInputManager::InstancePointer();
    if (IsSolved() || !input) return false;
    if (input->IsMousePressed(0)) {
        Release();
        // The loop has no break: where keys overlap, the last one hit in the list is taken.
        for (cSceneObject* button : m_buttons) {
            Ray ray;
            if (button->GetLocalPickRay(ray) && button->HitTestVisual(ray)) m_pressed = button;
        }
        if (m_pressed) {
            m_pressed->SetVisible(false);
            // Pressing the same key again while it is still held as m_pressed passes through
            // Release first, which sets the skip; it is cleared here.
            m_pressed->SetSkipDrawOnce(false);
        }
    } else if (m_pressed && !input->IsMouseDown(0)) {
        Release();
    }
    return false;
}

void cPhoneMinigame::Release() {
    if (m_pressed) ShowButton(m_pressed);
    m_pressed = nullptr;
}
