/*
 * Collects typed digits in m_entered and shows them in the display cells. ProcessInput finds the
 * key under a press and PressAt types it, then checks the code once the digit is added. A positive
 * m_wrongTime is the wrong-code state: it colours the display and Update counts it down, after
 * which ClearWrongCode empties the entry.
 */
#include "game/minigames/l6_box_minigame.h"

#include <algorithm>

#include "core/input/input_manager.h"
#include "core/log.h"
#include "game/minigames/minigame_hits.h"

namespace {

constexpr size_t kDigits = 10;
constexpr Color kTyped{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kWrong{1.0f, 1.0f, 0.45f, 0.4f};

}  // namespace

cL6BoxMinigame::cL6BoxMinigame(cSceneObject* parent) : cMinigame("l6_box", parent) {
    FindNumberedChildren(m_buttons, "button_", 0);
    // Only the numbered keys type, whatever else the scene has or lacks.
    m_digitButtons = std::min(m_buttons.size(), kDigits);
    for (const char* name : {"button_p", "button_on"}) {
        if (cSceneObject* button = FindChild(name)) {
            m_buttons.push_back(button);
        } else {
            LOG_WARNING("The box has no key \"%s\"", name);
        }
    }
    FindNumberedChildren(m_display, "code", 1);
    if (m_display.size() < kCodeLength) {
        LOG_WARNING("The box has %zu of its %zu display cells; the others are not shown",
                    m_display.size(), kCodeLength);
    }
    AddSound("button", "button_click");
    AddSound("error", "error");
}

void cL6BoxMinigame::Show() {
    cMinigame::Show();
    m_pressed = nullptr;
    m_entered.clear();
    m_wrongTime = 0.0f;
    // Comes after the timer is zeroed, because the cells take their colour from it.
    RefreshDisplay();
    for (cSceneObject* button : m_buttons) minigame_hits::ShowObject(button);
}

void cL6BoxMinigame::RefreshDisplay() {
    std::string shown = m_entered;
    // Blanks fill the unused cells, so old digits vanish: "96" is shown as "96" and two spaces.
    shown.resize(std::max(shown.size(), kCodeLength), ' ');
    const size_t cells = std::min(m_display.size(), kCodeLength);
    for (size_t i = 0; i < cells; ++i) {
        m_display[i]->SetProperty("text", shown.substr(i, 1));
        m_display[i]->SetColor(IsWrongShown() ? kWrong : kTyped);
    }
}

void cL6BoxMinigame::Update(float dt) {
    cMinigame::Update(dt);
    if (!IsWrongShown()) return;
    m_wrongTime -= dt;
    // Asked again after the subtraction, so the code is cleared once, in the frame its time runs
    // out.
    if (!IsWrongShown()) ClearWrongCode();
}

void cL6BoxMinigame::ClearWrongCode() {
    m_wrongTime = 0.0f;
    m_entered.clear();
    RefreshDisplay();
}

bool cL6BoxMinigame::ProcessInput() {
    const cInputManager* input = cInputManager::InstancePointer();
    if (IsSolved() || !input) return false;
    if (input->IsMousePressed(0)) {
        // A new press may arrive before the last release was noticed; the old key comes up first.
        if (m_pressed) minigame_hits::ShowObject(m_pressed);
        m_pressed = nullptr;
        for (size_t i = 0; i < m_buttons.size(); ++i) {
            if (minigame_hits::IsHit(m_buttons[i])) PressAt(i);
        }
    } else if (m_pressed && !input->IsMouseDown(0)) {
        minigame_hits::ShowObject(m_pressed);
        m_pressed = nullptr;
    }
    return false;
}

void cL6BoxMinigame::PressAt(size_t index) {
    m_pressed = m_buttons[index];
    minigame_hits::HideObject(m_pressed);
    PlaySound("button", false, true);
    if (index >= m_digitButtons) return;
    // Emptying the wrong code first keeps the entry from growing past kCodeLength.
    if (IsWrongShown()) ClearWrongCode();
    // The numbered keys start at 0 and lead the list, so the position is the digit.
    m_entered += std::to_string(index);
    // Tested before the length, since the right code is also kCodeLength long.
    if (m_entered == kCode) {
        SetSolvedQuietly(kVictoryDelay);
    } else if (m_entered.size() >= kCodeLength) {
        m_wrongTime = kWrongSeconds;
        PlaySound("error", false, true);
    }
    // Comes after m_wrongTime is set, so the fourth wrong digit appears already in red.
    RefreshDisplay();
}
