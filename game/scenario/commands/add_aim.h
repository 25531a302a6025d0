// Adds an objective to the panel per item: its "name" and its number "arg".
#pragma once

#include <string>
#include <vector>

#include "game/scenario/scenario_command.h"

class cAddAim : public cScenarioCommand {
public:
    struct Aim {
        std::string name;
        int arg = 0;
    };

    using cScenarioCommand::cScenarioCommand;

    const char* GetKeyword() const override { return "addaim"; }
    void ParseItem(const cXmlNode& item) override;
    void Start() override;

private:
    std::vector<Aim> m_aims;
};
