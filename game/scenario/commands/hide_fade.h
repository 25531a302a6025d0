// Fades the named visible objects out; the wait set then holds only these fades.
#pragma once

#include "game/scenario/commands/object_command.h"

class cHideFade : public cObjectCommand {
public:
    using cObjectCommand::cObjectCommand;

    const char* GetKeyword() const override { return "hidefade"; }

protected:
    void Prepare() override;
    void Apply(cSceneObject& object) override;
};
