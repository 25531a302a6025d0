// Disables the named objects.
#pragma once

#include "game/scenario/commands/object_command.h"

// Supplies the keyword and the step applied to one object; the visiting is left to cObjectCommand.
class cDisable : public cObjectCommand {
public:
    using cObjectCommand::cObjectCommand;

    const char* GetKeyword() const override { return "disable"; }

protected:
    void Apply(cSceneObject& object) override;
};
