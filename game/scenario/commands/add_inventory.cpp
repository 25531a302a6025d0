/*
 * Start passes a named item and its count to the host, while CollectHints puts this command's own
 * hint record ahead of those from the base class.
 */
#include "game/scenario/commands/add_inventory.h"

#include "game/scenario/hint_record.h"
#include "game/scenario/scenario_host.h"

void cAddInventory::Start() {
    if (!m_item.empty()) GetOwner().TakeItems(m_item, m_count);
}

void cAddInventory::CollectHints(std::vector<HintRecord>& records, bool filtered) {
    const HintWalkContext& context = HintContext();
    // With no needed item the hint is a plain take; otherwise it is to use that item.
    const int kind = context.neededItem.empty() ? HintRecord::kTake : HintRecord::kUseItem;
    records.push_back(context.MakeRecord(kind, context.object, context.neededItem));
    cScenarioCommand::CollectHints(records, filtered);
}
