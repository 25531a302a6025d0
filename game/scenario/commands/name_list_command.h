// A command whose items name objects (or items): one entry per "item", its "name", in document
// order.
#pragma once

#include <string>
#include <vector>

#include "game/scenario/scenario_command.h"

class cSceneObject;

class cNameListCommand : public cScenarioCommand {
public:
    using cScenarioCommand::cScenarioCommand;

    void ParseItem(const cXmlNode& item) override;

protected:
    // The object at the entry's dotted path, or null. A path that does not resolve is reported
    // the first time only: top-level commands run on every step.
    cSceneObject* ResolveObject(size_t index);
    bool IsListed(const std::string& name) const;

    std::vector<std::string> m_names;

private:
    std::vector<bool> m_reported;
};
