// Hides every clickable object not named.
#pragma once

#include "game/scenario/commands/all_but_command.h"

class cHideBut : public cAllButCommand {
public:
    using cAllButCommand::cAllButCommand;

    const char* GetKeyword() const override { return "hide_but"; }

protected:
    void Apply(cSceneObject& object) override;
};
