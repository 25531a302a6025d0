/*
 * Collects digits from key clicks in m_entry and checks them once six are there. OnKeyClicked
 * appends, judges and redraws; a wrong entry stays in m_entry, and on show, until Update finds no
 * motion playing and clears it. Show starts with an empty entry.
 */
#include "game/minigames/terminal_minigame.h"

#include <algorithm>

#include "core/log.h"

cTerminalMinigame::cTerminalMinigame(cSceneObject* parent) : cMinigame("terminal", parent) {
    FindNumberedChildren(m_keys, "button", 0);
    FindNumberedChildren(m_display, "code", 0);
    if (m_display.size() < kCodeLength) {
        LOG_WARNING("Terminal has %zu of its %zu display cells; the others are not shown",
                    m_display.size(), kCodeLength);
    }
    for (cSceneObject* key : m_keys) {
        key->SetEvent("on_click", MakeDelegate(this, &cTerminalMinigame::OnKeyClicked));
    }
}

void cTerminalMinigame::Show() {
    cMinigame::Show();
    m_entry.clear();
    RefreshDisplay();
}

void cTerminalMinigame::OnKeyClicked(cSceneObject* key) {
    const auto found = std::find(m_keys.begin(), m_keys.end(), key);
    // Once solved the entry stands: a key pressed while "correct" plays would otherwise
    // type a seventh digit and play "mistake" over the win.
    if (found == m_keys.end() || IsSolved() || GetMotionController().IsMotionPlaying("mistake")) {
        return;
    }
    // The digit is the key's place in m_keys, so that list must keep the numbers' order: index 7
    // types "7".
    m_entry += std::to_string(found - m_keys.begin());
    if (m_entry.size() >= kCodeLength) {
        if (m_entry != kCode) {
            GetMotionController().PlayMotion("mistake");
        } else {
            GetMotionController().PlayMotion("correct");
            SetSolvedQuietly(GetMotionController().GetMotionLengthOf("correct"));
        }
    }
    RefreshDisplay();
}

void cTerminalMinigame::RefreshDisplay() {
    std::string shown = m_entry;
    // An entry "73" is shown as "730000". The maximum keeps resize from shortening the text.
    shown.resize(std::max(shown.size(), kCodeLength), '0');
    // A scene with too few cells shows the leading digits; the entry is still checked in full.
    const size_t cells = std::min(m_display.size(), kCodeLength);
    for (size_t k = 0; k < cells; ++k) m_display[k]->SetProperty("text", shown.substr(k, 1));
}

void cTerminalMinigame::Update(float dt) {
    cMinigame::Update(dt);
    // A wrong entry clears once "mistake" has played.
    if (!IsSolved() && m_entry.size() >= kCodeLength &&
        !GetMotionController().IsAnyMotionPlaying()) {
        m_entry.clear();
        RefreshDisplay();
    }
}
