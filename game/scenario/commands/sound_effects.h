// Sets up the location's ambient sounds while the script is read: the first item's "name" is
// the mean pause in seconds (180 without one), every further item adds a sound ("name") with
// its weight ("arg", 1 without one). Several elements add to the same list.
#pragma once

#include "game/scenario/scenario_command.h"

class cSoundEffects : public cScenarioCommand {
public:
    using cScenarioCommand::cScenarioCommand;

    const char* GetKeyword() const override { return "sound_effects"; }
    void ParseItem(const cXmlNode& item) override;

private:
    bool m_firstItemRead = false;
};
