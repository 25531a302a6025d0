/*
 * Looks the clicked name up in the item list; an empty name means no click and is rejected first.
 */
#include "game/scenario/commands/click_but.h"

#include "game/scenario/scenario_host.h"

void cClickBut::Start() { SetResultValue(""); }

int cClickBut::GetStatus() {
    const std::string& clicked = GetOwner().GetClickedName();
    return !clicked.empty() && IsListed(clicked) ? kDone : kNotApplicable;
}
