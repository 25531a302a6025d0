#include "game/scenario/commands/delay.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "core/xml/xml_node.h"
#include "game/scenario/scenario_host.h"

void cDelay::ParseItem(const cXmlNode& item) {
    const std::string name = GetAttribute(item, "name", "");
    m_clickMode = name == "click";
    const float seconds = m_clickMode ? 0.0f : static_cast<float>(std::atof(name.c_str()));
    // A negative or endless wait would hold the script for ever: such a delay waits for the
    // wait set instead, like one of 0 seconds.
    m_seconds = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
}

void cDelay::Start() { m_startTime = GetOwner().GetTime(); }

int cDelay::GetStatus() {
    cScenarioHost& owner = GetOwner();
    if (m_clickMode) return owner.IsLeftButtonPressed() ? kDone : kWait;
    if (m_seconds > 0.0f) return owner.GetTime() - m_startTime >= m_seconds ? kDone : kWait;
    if (owner.IsWaitSetBusy()) return kWait;
    owner.ClearWaitSet();
    return kDone;
}
