// Done when the object the player clicked this frame is one of those named; its children then
// run. The click is not taken from the location, and the cursor's item does not matter.
#pragma once

#include "game/scenario/commands/name_list_command.h"

class cClickBut : public cNameListCommand {
public:
    using cNameListCommand::cNameListCommand;

    const char* GetKeyword() const override { return "click_but"; }
    void Start() override;
    int GetStatus() override;
};
