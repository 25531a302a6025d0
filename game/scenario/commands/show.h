// Shows the named objects, opaque in the colour they have now.
#pragma once

#include "game/scenario/commands/object_command.h"

class cShow : public cObjectCommand {
public:
    using cObjectCommand::cObjectCommand;

    const char* GetKeyword() const override { return "show"; }

protected:
    void Apply(cSceneObject& object) override;
};
