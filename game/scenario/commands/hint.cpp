/*
 * Disables the location object, starts the dialog and polls until no dialog is busy; the location
 * is enabled again only by the status query that finds it finished.
 */
#include "game/scenario/commands/hint.h"

#include "core/xml/xml_node.h"
#include "game/scenario/scenario_host.h"
#include "scene/scene_object.h"

void cHint::ParseItem(const cXmlNode& item) {
    m_dialog = GetAttribute(item, "name", "");
}

void cHint::Start() {
    GetOwner().GetLocationObject().SetEnabled(false);
    GetOwner().StartDialog(m_dialog);
}

int cHint::GetStatus() {
    if (GetOwner().IsDialogBusy()) return kWait;
    GetOwner().GetLocationObject().SetEnabled(true);
    return kDone;
}
