// Hides the named objects.
#pragma once

#include "game/scenario/commands/object_command.h"

// Adds the keyword and the hiding of one object to cObjectCommand, which decides when Apply is
// called.
class cHide : public cObjectCommand {
public:
    using cObjectCommand::cObjectCommand;

    const char* GetKeyword() const override { return "hide"; }

protected:
    void Apply(cSceneObject& object) override;
};
