// Waits: for a number of seconds, for the next press of the left mouse button ("click"), or,
// with no seconds, until the location's wait set has nothing running.
#pragma once

#include "game/scenario/scenario_command.h"

class cDelay : public cScenarioCommand {
public:
    using cScenarioCommand::cScenarioCommand;

    const char* GetKeyword() const override { return "delay"; }
    void ParseItem(const cXmlNode& item) override;
    void Start() override;
    int GetStatus() override;

private:
    bool m_clickMode = false;
    float m_seconds = 0.0f;
    double m_startTime = 0.0;
};
