// Plays the music and makes it the progress's current one; without a sound the music fades out. The
// music stays loaded for the rest of the run.
#pragma once

#include "game/scenario/commands/sound_command.h"

class cMusic : public cSoundCommand {
public:
    using cSoundCommand::cSoundCommand;

    const char* GetKeyword() const override { return "music"; }
    void ParseItem(const cXmlNode& item) override;
    void Start() override;
};
