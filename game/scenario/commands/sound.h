// Plays the sound once; a following delay without seconds waits until it ends.
#pragma once

#include "game/scenario/commands/sound_command.h"

class cSound : public cSoundCommand {
public:
    using cSoundCommand::cSoundCommand;

    const char* GetKeyword() const override { return "sound"; }
    void Start() override;
};
