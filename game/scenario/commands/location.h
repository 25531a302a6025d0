// Asks for the change to the location its item names; the change happens in the location's
// update.
#pragma once

#include <string>

#include "game/scenario/scenario_command.h"

class cLocation : public cScenarioCommand {
public:
    using cScenarioCommand::cScenarioCommand;

    const char* GetKeyword() const override { return "location"; }
    void ParseItem(const cXmlNode& item) override;
    bool LoadXml(const cXmlNode& element) override;
    void Start() override;
    int GetStatus() override;

private:
    std::string m_targetLocation;
};
