#include "game/scenario/commands/add_inventory.h"

#include "game/scenario/scenario_host.h"

void cAddInventory::Start() {
    if (!m_item.empty()) GetOwner().TakeItems(m_item, m_count);
}
