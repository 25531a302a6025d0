// A command that acts on every clickable object of its location whose name its items do not
// list. I-spy objects and objects marked "ignore" are never touched.
#pragma once

#include "game/scenario/commands/name_list_command.h"

class cAllButCommand : public cNameListCommand {
public:
    using cNameListCommand::cNameListCommand;

    void Start() override;

protected:
    // Runs once before the objects are visited.
    virtual void Prepare() {}
    virtual void Apply(cSceneObject& object) = 0;
};
