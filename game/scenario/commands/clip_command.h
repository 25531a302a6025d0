// A command that names one clip, played or stopped on every object of the location that has
// a clip of that name.
#pragma once

#include <string>

#include "game/scenario/scenario_command.h"

class cClipCommand : public cScenarioCommand {
public:
    using cScenarioCommand::cScenarioCommand;

    void ParseItem(const cXmlNode& item) override;

protected:
    std::string m_clip;
};
