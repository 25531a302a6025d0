#include "game/scenario/commands/location.h"

#include "core/xml/xml_node.h"
#include "game/scenario/scenario_host.h"

void cLocation::ParseItem(const cXmlNode& item) {
    m_targetLocation = GetAttribute(item, "name", "");
}

bool cLocation::LoadXml(const cXmlNode& element) {
    const bool read = cScenarioCommand::LoadXml(element);
    if (m_targetLocation.empty()) {
        ReportScriptError(__FILE__, __LINE__, "names no location: it only ends its step");
    }
    return read;
}

// Without a location the request is empty, which changes nothing, but the step ends all the
// same.
void cLocation::Start() {
    GetOwner().RequestLocationChange(m_targetLocation);
}

int cLocation::GetStatus() {
    return kJump;
}
