#include "game/scenario/commands/state.h"

#include "core/xml/xml_node.h"
#include "game/scenario/hint_record.h"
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

int cState::GetStatus() {
    return m_hasTarget ? kJump : kNotApplicable;
}

void cState::CollectHints(std::vector<HintRecord>& records, bool filtered) {
    records.push_back(
        HintContext().MakeRecord(HintRecord::kChangeState, std::string(), std::string()));
    cScenarioCommand::CollectHints(records, filtered);
    if (!m_hasTarget) return;
    SetVisiting(true);
    // A state already on the walk's way (the current one included) is not walked again, so
    // states that lead to each other end.
    cScenarioCommand* target = GetOwner().FindState(m_targetState);
    if (target && !target->IsVisiting() && target != GetOwner().GetCurrentStateRoot()) {
        target->CollectHints(records, filtered);
    }
    SetVisiting(false);
}
