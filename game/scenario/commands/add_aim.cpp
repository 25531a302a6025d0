/*
 * Gathers a name and number from each item as it is parsed, 0 for a missing number, and passes
 * them to the host in that order on Start.
 */
#include "game/scenario/commands/add_aim.h"

#include <cstdlib>

#include "core/xml/xml_node.h"
#include "game/scenario/scenario_host.h"

void cAddAim::ParseItem(const cXmlNode& item) {
    m_aims.push_back(
        {GetAttribute(item, "name", ""), std::atoi(GetAttribute(item, "arg", "0").c_str())});
}

void cAddAim::Start() {
    for (const Aim& aim : m_aims) GetOwner().AddAim(aim.name, aim.arg);
}
