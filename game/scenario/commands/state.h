// Switches the location to the state its element names; the next step starts from that
// state's root.
#pragma once

#include <string>
#include <vector>

#include "game/scenario/scenario_command.h"

class cState : public cScenarioCommand {
public:
    using cScenarioCommand::cScenarioCommand;

    const char* GetKeyword() const override { return "state"; }
    bool LoadXml(const cXmlNode& element) override;
    void Start() override;
    int GetStatus() override;
    void CollectHints(std::vector<HintRecord>& records, bool filtered) override;

private:
    std::string m_targetState;
};
