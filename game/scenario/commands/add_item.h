// Adds hidden objects to the search list: the named groups in order, or, with the first item
// "random", as many random groups as the second item says.
#pragma once

#include "game/scenario/commands/name_list_command.h"

class cAddItem : public cNameListCommand {
public:
    using cNameListCommand::cNameListCommand;

    const char* GetKeyword() const override { return "additem"; }
    void Start() override;
};
