// Gives the player the item, flying from the object clicked last.
#pragma once

#include "game/scenario/commands/inventory_command.h"

class cAddInventory : public cInventoryCommand {
public:
    using cInventoryCommand::cInventoryCommand;

    const char* GetKeyword() const override { return "addinventory"; }
    void Start() override;
    void CollectHints(std::vector<HintRecord>& records, bool filtered) override;
};
