// A command that names one sound resource (the last item wins).
#pragma once

#include <string>

#include "game/scenario/scenario_command.h"

class cSoundCommand : public cScenarioCommand {
public:
    using cScenarioCommand::cScenarioCommand;

    void ParseItem(const cXmlNode& item) override;

protected:
    std::string m_sound;
};
