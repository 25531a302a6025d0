// Takes the item from the player.
#pragma once

#include "game/scenario/commands/inventory_command.h"

class cDropInventory : public cInventoryCommand {
public:
    using cInventoryCommand::cInventoryCommand;

    const char* GetKeyword() const override { return "dropinventory"; }
    void Start() override;
};
