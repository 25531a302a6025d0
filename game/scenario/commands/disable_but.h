// Disables every clickable object not named.
#pragma once

#include "game/scenario/commands/all_but_command.h"

class cDisableBut : public cAllButCommand {
public:
    using cAllButCommand::cAllButCommand;

    const char* GetKeyword() const override { return "disable_but"; }

protected:
    void Apply(cSceneObject& object) override;
};
