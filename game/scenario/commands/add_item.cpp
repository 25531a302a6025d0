/*
 * Adds each listed name to the host as a group, unless the first is "random": then the second is
 * the count of groups for the host to pick.
 */
#include "game/scenario/commands/add_item.h"

#include <cstdlib>

#include "game/scenario/scenario_host.h"

void cAddItem::Start() {
    cScenarioHost& owner = GetOwner();
    if (!m_names.empty() && m_names[0] == "random") {
        if (m_names.size() < 2) {
            ReportScriptError(__FILE__, __LINE__, "'random' gives no count; no object is added");
            return;
        }
        owner.PickIspyGroups(std::atoi(m_names[1].c_str()));
        return;
    }
    for (const std::string& name : m_names) owner.AddIspyGroup(name);
}
