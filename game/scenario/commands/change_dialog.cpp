/*
 * Passes the first and the last listed name to the owner, so a single name is redirected to
 * itself.
 */
#include "game/scenario/commands/change_dialog.h"

#include "game/scenario/scenario_host.h"

void cChangeDialog::Start() {
    if (m_names.empty()) {
        ReportScriptError(__FILE__, __LINE__, "names no dialog; nothing is redirected");
        return;
    }
    GetOwner().RedirectDialog(m_names.front(), m_names.back());
}
