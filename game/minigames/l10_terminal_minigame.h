// The terminal with a row of buttons ("button_0", "button_1", ..., then "button_in" and
// "button_number"): a click selects a button (it stays down) or lets a selected one up; at
// most two stay selected, a third selection lets the earliest up. The terminal's pair
// selected, in either order, wins ("Well done!" shows, without a victory sound). Any other two
// sound an error as they are chosen, and the lamp stays red while they are down.
#pragma once

#include <vector>

#include "game/minigames/minigame.h"

class cL10TerminalMinigame : public cMinigame {
public:
    static constexpr float kVictoryDelay = 1.0f;
    // The positions in the button list of the pair that opens the terminal.
    static constexpr int kPairFirst = 2;
    static constexpr int kPairSecond = 5;

    explicit cL10TerminalMinigame(cSceneObject* parent);

    void Show() override;
    bool ProcessInput() override;

    cSceneObject* GetOlder() const { return m_older; }
    cSceneObject* GetNewer() const { return m_newer; }
    bool IsWrongPairSelected() const { return m_older && m_newer && !IsPairSelected(); }

private:
    void Toggle(cSceneObject* button);
    bool IsPairSelected() const;
    void ShowSelection(bool changed);
    int IndexOf(const cSceneObject* button) const;

    std::vector<cSceneObject*> m_buttons;
    cSceneObject* m_older = nullptr;
    cSceneObject* m_newer = nullptr;
    cSceneObject* m_lamp = nullptr;
};
