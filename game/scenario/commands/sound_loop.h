// Plays the sound looped; the location restarts it whenever it is shown.
#pragma once

#include "game/scenario/commands/sound_command.h"

class cSoundLoop : public cSoundCommand {
public:
    using cSoundCommand::cSoundCommand;

    const char* GetKeyword() const override { return "soundloop"; }
    void Start() override;
};
