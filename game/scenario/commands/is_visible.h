// "true" when every named object that exists is visible.
#pragma once

#include "game/scenario/commands/object_condition.h"

class cIsVisible : public cObjectCondition {
public:
    using cObjectCondition::cObjectCondition;

    const char* GetKeyword() const override { return "isvisible"; }

protected:
    bool Test(const cSceneObject& object) const override;
};
