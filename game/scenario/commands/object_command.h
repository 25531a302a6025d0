// A command that acts on each object its items name by dotted path; paths that do not resolve
// are reported and skipped.
#pragma once

#include "game/scenario/commands/name_list_command.h"

class cObjectCommand : public cNameListCommand {
public:
    using cNameListCommand::cNameListCommand;

    void Start() override;

protected:
    // Runs once before the objects are visited.
    virtual void Prepare() {}
    virtual void Apply(cSceneObject& object) = 0;
};
