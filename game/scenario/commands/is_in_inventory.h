// "true" when the player holds every named item, each at least as many times as its name asks
// ("coin#3"; a name without a count only asks that the item has an inventory cell).
#pragma once

#include <string>
#include <vector>

#include "game/scenario/scenario_command.h"

class cIsInInventory : public cScenarioCommand {
public:
    using cScenarioCommand::cScenarioCommand;

    const char* GetKeyword() const override { return "isininventory"; }
    void ParseItem(const cXmlNode& item) override;
    void Start() override;
    void CollectHints(std::vector<HintRecord>& records, bool filtered) override;
    bool CanMatchResult(const std::string& result) const override {
        return result == "true" || result == "false";
    }

    const std::vector<std::string>& GetItems() const { return m_items; }
    const std::vector<int>& GetCounts() const { return m_counts; }

private:
    bool Evaluate();

    std::vector<std::string> m_items;
    std::vector<int> m_counts;
};
