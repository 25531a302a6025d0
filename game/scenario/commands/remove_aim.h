// Marks each named objective solved.
#pragma once

#include "game/scenario/commands/name_list_command.h"

// Takes only the item list from its base: the names are objectives, not object paths, so
// ResolveObject is not used.
class cRemoveAim : public cNameListCommand {
public:
    using cNameListCommand::cNameListCommand;

    const char* GetKeyword() const override { return "removeaim"; }
    void Start() override;
};
