#include "game/scenario/commands/object_condition.h"

void cObjectCondition::Start() {
    bool passed = true;
    for (size_t i = 0; i < m_names.size(); ++i) {
        const cSceneObject* object = ResolveObject(i);
        if (object && !Test(*object)) passed = false;
    }
    SetResultValue(passed ? "true" : "false");
}
