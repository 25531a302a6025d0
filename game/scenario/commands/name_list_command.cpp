/*
 * Keeps each item's name beside a flag for a lookup that has failed, and resolves the name anew on
 * each request instead of holding object pointers.
 */
#include "game/scenario/commands/name_list_command.h"

#include <algorithm>

#include "core/log.h"
#include "core/xml/xml_node.h"
#include "game/scenario/scenario_host.h"

void cNameListCommand::ParseItem(const cXmlNode& item) {
    m_names.push_back(GetAttribute(item, "name", ""));
    // Grows in step with m_names, since ResolveObject uses one index for both.
    m_reported.push_back(false);
}

cSceneObject* cNameListCommand::ResolveObject(size_t index) {
    cSceneObject* object = GetOwner().FindObject(m_names[index]);
    if (!object && !m_reported[index]) {
        // The mark is never cleared: a path that resolves later and then fails again stays silent.
        m_reported[index] = true;
        LOG_ERROR("Location '%s' error. Object '%s' not found\n",
                  GetOwner().GetLocationName().c_str(), m_names[index].c_str());
    }
    return object;
}

bool cNameListCommand::IsListed(const std::string& name) const {
    return std::find(m_names.begin(), m_names.end(), name) != m_names.end();
}
