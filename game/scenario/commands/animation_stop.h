// Stops the clip, or every clip without a name.
#pragma once

#include "game/scenario/commands/clip_command.h"

class cAnimationStop : public cClipCommand {
public:
    using cClipCommand::cClipCommand;

    const char* GetKeyword() const override { return "animation_stop"; }
    void Start() override;
};
