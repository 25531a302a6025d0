// Plays a dialog of the location's group and waits for it; the location takes no input
// meanwhile.
#pragma once

#include <string>

#include "game/scenario/scenario_command.h"

class cHint : public cScenarioCommand {
public:
    using cScenarioCommand::cScenarioCommand;

    const char* GetKeyword() const override { return "hint"; }
    void ParseItem(const cXmlNode& item) override;
    void Start() override;
    int GetStatus() override;

private:
    std::string m_dialog;
};
