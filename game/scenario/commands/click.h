// Reacts to the object the player clicked this frame: its result is that object's name, so the
// children whose "result" names it run. With the element's own "name", only while that
// inventory item is on the cursor (or while the hovered object opens a zoom).
#pragma once

#include <string>
#include <vector>

#include "game/scenario/scenario_command.h"

class cClick : public cScenarioCommand {
public:
    using cScenarioCommand::cScenarioCommand;

    const char* GetKeyword() const override { return "click"; }
    bool LoadXml(const cXmlNode& element) override;
    void Start() override;
    int GetStatus() override;
    void OnChildTaken() override;
    void CollectHints(std::vector<HintRecord>& records, bool filtered) override;
    bool CanMatchResult(const std::string& result) const override { return !result.empty(); }

private:
    void CollectBranchHints(std::vector<HintRecord>& records, bool filtered);

    std::string m_requiredItem;
};
