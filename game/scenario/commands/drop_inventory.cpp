/*
 * Asks the owner to remove m_count of the item; an empty name removes nothing.
 */
#include "game/scenario/commands/drop_inventory.h"

#include "game/scenario/scenario_host.h"

void cDropInventory::Start() {
    if (!m_item.empty()) GetOwner().RemoveItems(m_item, m_count);
}
