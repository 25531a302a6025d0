/*
 * Feeds one tooltip a sequence of texts while a dialogue flag is switched on and off.
 */
#include "game/panel/panel_tooltip.h"

#include <gtest/gtest.h>

#include "core/singleton.h"

namespace {

TEST(PanelTooltip, WhileADialogueRunsEveryTextAskedForClearsIt) {
    bool dialogue = false;
    // Captures the flag by reference, so the value assigned in the loop is the one seen by Set.
    cPanelTooltip tooltip([&] { return dialogue; });
    const struct {
        bool dialogue;
        const char16_t* asked;
        const char16_t* shown;
    } steps[] = {
        {false, u"Old door", u"Old door"},
        {false, u"Old door", u"Old door"},  // the same text again is kept
        {true, u"Rusty key", u""},          // a dialogue begins
        {true, u"Old door", u""},
        {false, u"Rusty key", u"Rusty key"},  // it has ended
        {false, u"", u""},
    };
    // The steps share the tooltip, so their order matters: the repeat needs the step before it.
    for (const auto& step : steps) {
        dialogue = step.dialogue;
        tooltip.Set(step.asked);
        EXPECT_EQ(tooltip.Get(), step.shown);
    }
    SingletoneBase::DestroyAll();
}

}  // namespace
