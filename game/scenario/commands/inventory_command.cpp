/*
 * Splits the name at its first '#': "coin#3" gives "coin" and 3, "key" keeps the count of 1, and
 * the model is requested under the name without the count.
 */
#include "game/scenario/commands/inventory_command.h"

#include <cstdlib>

#include "core/xml/xml_node.h"
#include "game/scenario/scenario_host.h"

void cInventoryCommand::ParseItem(const cXmlNode& item) {
    m_item = GetAttribute(item, "name", "");
    m_count = 1;
    const size_t mark = m_item.find('#');
    if (mark != std::string::npos) {
        m_count = std::atoi(m_item.c_str() + mark + 1);
        m_item.resize(mark);
    }
    if (!m_item.empty()) GetOwner().AddExtraModel(m_item);
}
