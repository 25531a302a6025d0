// Plays the clip; a following delay without seconds waits until it ends, unless it loops.
#pragma once

#include "game/scenario/commands/clip_command.h"

class cAnimation : public cClipCommand {
public:
    using cClipCommand::cClipCommand;

    const char* GetKeyword() const override { return "animation"; }
    void Start() override;
};
