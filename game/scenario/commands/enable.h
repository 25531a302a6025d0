// Enables the named objects.
#pragma once

#include "game/scenario/commands/object_command.h"

// Only the keyword and the change to a single object are defined here; cObjectCommand does the
// rest.
class cEnable : public cObjectCommand {
public:
    using cObjectCommand::cObjectCommand;

    const char* GetKeyword() const override { return "enable"; }

protected:
    void Apply(cSceneObject& object) override;
};
