// A condition on the objects its items name by dotted path: its result is "true" when every
// path that resolves names an object that passes the test (paths that do not resolve are
// reported and do not count), else "false".
#pragma once

#include "game/scenario/commands/name_list_command.h"

class cObjectCondition : public cNameListCommand {
public:
    using cNameListCommand::cNameListCommand;

    void Start() override;
    void CollectHints(std::vector<HintRecord>& records, bool filtered) override;
    bool CanMatchResult(const std::string& result) const override {
        return result == "true" || result == "false";
    }

protected:
    bool Evaluate();
    virtual bool Test(const cSceneObject& object) const = 0;
};
