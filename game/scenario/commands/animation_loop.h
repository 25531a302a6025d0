// Plays the clip looped; nothing waits for it.
#pragma once

#include "game/scenario/commands/clip_command.h"

class cAnimationLoop : public cClipCommand {
public:
    using cClipCommand::cClipCommand;

    const char* GetKeyword() const override { return "animation_loop"; }
    void Start() override;
};
