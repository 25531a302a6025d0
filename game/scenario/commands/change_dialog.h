// Redirects the dialog its first item names to the one its last item names: later requests
// for the first play the second.
#pragma once

#include "game/scenario/commands/name_list_command.h"

class cChangeDialog : public cNameListCommand {
public:
    using cNameListCommand::cNameListCommand;

    const char* GetKeyword() const override { return "changedialog"; }
    void Start() override;
};
