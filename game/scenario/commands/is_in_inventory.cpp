/*
 * Keeps one name and one count for each item, at the same index of two vectors. Evaluate asks the
 * owner about the pairs in order and stops at the first one not held. With no items the answer is
 * "true".
 */
#include "game/scenario/commands/is_in_inventory.h"

#include <cstdlib>

#include "core/xml/xml_node.h"
#include "game/scenario/scenario_host.h"

void cIsInInventory::ParseItem(const cXmlNode& item) {
    std::string name = GetAttribute(item, "name", "");
    int count = 0;
    // Splits at the last '#', so "a#b#2" gives "a#b" and 2; without a mark the count stays 0, not
    // 1 as in cInventoryCommand.
    const size_t mark = name.rfind('#');
    if (mark != std::string::npos) {
        count = std::atoi(name.c_str() + mark + 1);
        name.resize(mark);
    }
    m_items.push_back(name);
    m_counts.push_back(count);
}

void cIsInInventory::Start() {
    SetResultValue(Evaluate() ? "true" : "false");
}

void cIsInInventory::CollectHints(std::vector<HintRecord>& records, bool filtered) {
    // Evaluated afresh, so the hints follow what the player holds now and not the result stored by
    // Start.
    CollectChildHints(records, filtered, Evaluate() ? "true" : "false");
}

bool cIsInInventory::Evaluate() {
    bool held = true;
    for (size_t i = 0; i < m_items.size() && held; ++i) {
        held = GetOwner().HasItem(m_items[i], m_counts[i]);
    }
    return held;
}
