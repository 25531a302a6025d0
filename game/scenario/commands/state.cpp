#include "game/scenario/commands/state.h"

#include "core/xml/xml_node.h"
#include "game/scenario/hint_record.h"
#include "game/scenario/scenario_host.h"

bool cState::LoadXml(const cXmlNode& element) {
    m_targetState = GetAttribute(element, "name", "");
    return cScenarioCommand::LoadXml(element);
}

// Without a "name" the target is the state declared without one; the location logs a name it
// does not declare, and its script then stops, as for any other undeclared state.
void cState::Start() {
    GetOwner().SetState(m_targetState);
}

int cState::GetStatus() {
    return kJump;
}

void cState::CollectHints(std::vector<HintRecord>& records, bool filtered) {
    records.push_back(
        HintContext().MakeRecord(HintRecord::kChangeState, std::string(), std::string()));
    cScenarioCommand::CollectHints(records, filtered);
    SetVisiting(true);
    // A state already on the walk's way (the current one included) is not walked again, so
    // states that lead to each other end.
    cScenarioCommand* target = GetOwner().FindState(m_targetState);
    if (target && !target->IsVisiting() && target != GetOwner().GetCurrentStateRoot()) {
        target->CollectHints(records, filtered);
    }
    SetVisiting(false);
}
