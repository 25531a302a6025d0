// The test keyword "probe": <probe id="a" status="0 0 1" value="x"/> answers the statuses in
// turn (the last one repeats; default 1), sets its result value to `value` on Start, and
// writes "+a" for each Start, "a" for each status poll and "a>" for each child taken into one
// trace shared by all probes.
#pragma once

#include <string>
#include <vector>

#include "game/scenario/scenario_command.h"

class cProbe : public cScenarioCommand {
public:
    using cScenarioCommand::cScenarioCommand;

    const char* GetKeyword() const override { return "probe"; }
    bool LoadXml(const cXmlNode& element) override;
    void Start() override;
    int GetStatus() override;
    void OnChildTaken() override;
    bool CanMatchResult(const std::string& /*result*/) const override { return true; }

    // Registers the keyword (again, after the singletons were deleted).
    static void Register();
    static std::string& Trace();

private:
    std::string m_id;
    std::vector<int> m_statuses;
    size_t m_next = 0;
    std::string m_value;
};
