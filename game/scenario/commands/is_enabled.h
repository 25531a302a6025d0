// "true" when every named object that exists is enabled.
#pragma once

#include "game/scenario/commands/object_condition.h"

class cIsEnabled : public cObjectCondition {
public:
    using cObjectCondition::cObjectCondition;

    const char* GetKeyword() const override { return "isenabled"; }

protected:
    bool Test(const cSceneObject& object) const override;
};
