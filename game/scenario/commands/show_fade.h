// Fades the named hidden objects in; the wait set then holds only these fades.
#pragma once

#include "game/scenario/commands/object_command.h"

class cShowFade : public cObjectCommand {
public:
    using cObjectCommand::cObjectCommand;

    const char* GetKeyword() const override { return "showfade"; }

protected:
    void Prepare() override;
    void Apply(cSceneObject& object) override;
};
