/*
 * Keeps the last two selected buttons in m_older and m_newer and compares their list positions
 * with the winning pair. On a press, ProcessInput passes each button under the cursor to Toggle,
 * then tests the pair, and ShowSelection answers with the lamp and the error sound. A selected
 * button is hidden, an unselected one shown.
 */
#include "game/minigames/l10_terminal_minigame.h"

#include <algorithm>

#include "core/input/input_manager.h"
#include "core/log.h"
#include "game/minigames/minigame_hits.h"

namespace {

constexpr Color kLampLit{1.0f, 1.0f, 1.0f, 1.0f};
// Alpha comes first, then red, green and blue.
constexpr Color kLampWrong{1.0f, 1.0f, 0.25f, 0.2f};

}  // namespace

cL10TerminalMinigame::cL10TerminalMinigame(cSceneObject* parent)
    : cMinigame("l10_terminal", parent) {
    // kPairFirst and kPairSecond are positions in this list, so the numbered buttons must be added
    // before the two named ones.
    FindNumberedChildren(m_buttons, "button_", 0);
    for (const char* name : {"button_in", "button_number"}) {
        if (cSceneObject* button = FindChild(name)) {
            m_buttons.push_back(button);
        } else {
            LOG_WARNING("The terminal has no button \"%s\"", name);
        }
    }
    // Without its lamp a wrong pair is answered by the sound alone.
    m_lamp = FindPart("lamp");
    AddSound("click", "click");
    AddSound("error", "error");
}

void cL10TerminalMinigame::Show() {
    cMinigame::Show();
    // Buttons left down by the last opening come up with the selection they stood for.
    for (cSceneObject* button : m_buttons) minigame_hits::ShowObject(button);
    m_older = nullptr;
    m_newer = nullptr;
    // Sets the lamp back without a sound.
    ShowSelection(false);
}

bool cL10TerminalMinigame::ProcessInput() {
    const cInputManager* input = cInputManager::InstancePointer();
    if (IsSolved() || !input || !input->IsMousePressed(0)) return false;
    bool changed = false;
    for (cSceneObject* button : m_buttons) {
        if (!minigame_hits::IsHit(button)) continue;
        Toggle(button);
        changed = true;
    }
    if (IsPairSelected()) SetSolvedQuietly(kVictoryDelay);
    // Runs on a press that hits nothing too; changed is then false, so a wrong pair still standing
    // does not sound its error again.
    ShowSelection(changed);
    return false;
}

void cL10TerminalMinigame::ShowSelection(bool changed) {
    const bool wrong = IsWrongPairSelected();
    if (wrong && changed) PlaySound("error", false, true);
    if (m_lamp) m_lamp->SetColor(wrong ? kLampWrong : kLampLit);
}

// m_older is set only while m_newer is. Clicking A, B and C gives (none, A), (A, B), then A comes
// up and (B, C) remains; clicking C again leaves (none, B).
void cL10TerminalMinigame::Toggle(cSceneObject* button) {
    PlaySound("click", false, true);
    if (button == m_older) {
        minigame_hits::ShowObject(button);
        m_older = nullptr;
    } else if (button == m_newer) {
        minigame_hits::ShowObject(button);
        // The remaining button moves into the newer place, so the next selection joins it rather
        // than replacing it.
        m_newer = m_older;
        m_older = nullptr;
    } else {
        if (m_older) minigame_hits::ShowObject(m_older);
        // The order matters: m_newer must be handed down before it is overwritten.
        m_older = m_newer;
        m_newer = button;
        minigame_hits::HideObject(button);
    }
}

int cL10TerminalMinigame::IndexOf(const cSceneObject* button) const {
    const auto found = std::find(m_buttons.begin(), m_buttons.end(), button);
    // -1 equals neither pair position, so a button outside the list cannot win.
    return found == m_buttons.end() ? -1 : int(found - m_buttons.begin());
}

bool cL10TerminalMinigame::IsPairSelected() const {
    if (!m_older || !m_newer) return false;
    const int older = IndexOf(m_older), newer = IndexOf(m_newer);
    return (older == kPairFirst && newer == kPairSecond) ||
           (older == kPairSecond && newer == kPairFirst);
}
