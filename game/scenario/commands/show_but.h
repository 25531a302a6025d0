// Shows every clickable object not named (its colour is left alone).
#pragma once

#include "game/scenario/commands/all_but_command.h"

class cShowBut : public cAllButCommand {
public:
    using cAllButCommand::cAllButCommand;

    const char* GetKeyword() const override { return "show_but"; }

protected:
    void Apply(cSceneObject& object) override;
};
