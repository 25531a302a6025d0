// Stops every instance of the sound, also a looped one.
#pragma once

#include "game/scenario/commands/sound_command.h"

class cSoundStop : public cSoundCommand {
public:
    using cSoundCommand::cSoundCommand;

    const char* GetKeyword() const override { return "soundstop"; }
    void Start() override;
};
