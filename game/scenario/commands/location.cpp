#include "game/scenario/commands/location.h"

#include "core/xml/xml_node.h"
#include "game/scenario/scenario_host.h"

void cLocation::ParseItem(const cXmlNode& item) {
    m_targetLocation = GetAttribute(item, "name", "");
}

bool cLocation::LoadXml(const cXmlNode& element) {
    const bool read = cScenarioCommand::LoadXml(element);
    if (m_targetLocation.empty()) ReportScriptError(__FILE__, __LINE__, "names no location, skipped");
    return read;
}

// Without a location to go to the command does nothing, so the script goes on as if it were
// absent.
void cLocation::Start() {
    if (!m_targetLocation.empty()) GetOwner().RequestLocationChange(m_targetLocation);
}

int cLocation::GetStatus() { return m_targetLocation.empty() ? kNotApplicable : kJump; }
