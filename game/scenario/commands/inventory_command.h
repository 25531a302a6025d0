// A command that names one inventory item, as "key" (one of it) or "coin#3" (three); the last
// item wins. The location keeps each named item's model loaded, from the reading of the script.
#pragma once

#include <string>

#include "game/scenario/scenario_command.h"

class cInventoryCommand : public cScenarioCommand {
public:
    using cScenarioCommand::cScenarioCommand;

    void ParseItem(const cXmlNode& item) override;

    const std::string& GetItemName() const { return m_item; }
    int GetCount() const { return m_count; }

protected:
    std::string m_item;
    int m_count = 0;
};
