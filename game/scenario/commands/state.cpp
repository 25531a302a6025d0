#include "game/scenario/commands/state.h"

#include "core/xml/xml_node.h"
#include "game/scenario/scenario_host.h"

bool cState::LoadXml(const cXmlNode& element) {
    const cXmlNode* name = element.FindAttribute("name");
    m_hasTarget = name != nullptr;
    if (name) m_targetState = name->value;
    if (!m_hasTarget) ReportScriptError(__FILE__, __LINE__, "has no \"name\", skipped");
    return cScenarioCommand::LoadXml(element);
}

void cState::Start() {
    if (m_hasTarget) GetOwner().SetState(m_targetState);
}

int cState::GetStatus() { return m_hasTarget ? kJump : kNotApplicable; }
