// Fades in every hidden clickable object not named; the wait set then holds only these fades.
#pragma once

#include "game/scenario/commands/all_but_command.h"

class cShowFadeBut : public cAllButCommand {
public:
    using cAllButCommand::cAllButCommand;

    const char* GetKeyword() const override { return "showfade_but"; }

protected:
    void Prepare() override;
    void Apply(cSceneObject& object) override;
};
