#include "game/scenario/commands/click.h"

#include "core/xml/xml_node.h"
#include "game/scenario/scenario_host.h"

bool cClick::LoadXml(const cXmlNode& element) {
    m_requiredItem = GetAttribute(element, "name", "");
    return cScenarioCommand::LoadXml(element);
}

void cClick::Start() { SetResultValue(""); }

int cClick::GetStatus() {
    cScenarioHost& owner = GetOwner();
    if (!owner.IsLensActive() && owner.GetCursorItemName() != m_requiredItem) {
        return kNotApplicable;
    }
    SetResultValue(owner.GetClickedName());
    return GetResultValue().empty() ? kNotApplicable : kDone;
}

void cClick::OnChildTaken() { GetOwner().SetClickConsumed(); }
