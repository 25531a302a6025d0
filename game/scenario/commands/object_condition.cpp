/*
 * Turns the tests of the listed objects into a result that selects which children run, or which
 * are walked for hints.
 */
#include "game/scenario/commands/object_condition.h"

void cObjectCondition::Start() {
    SetResultValue(Evaluate() ? "true" : "false");
}

void cObjectCondition::CollectHints(std::vector<HintRecord>& records, bool filtered) {
    // Evaluates afresh, because the stored result may date from an earlier step or not be set yet.
    CollectChildHints(records, filtered, Evaluate() ? "true" : "false");
}

bool cObjectCondition::Evaluate() {
    bool passed = true;
    for (size_t i = 0; i < m_names.size(); ++i) {
        const cSceneObject* object = ResolveObject(i);
        // There is no early exit, so missing paths after a failed test are still reported. An
        // empty list passes, as does one in which nothing resolves.
        if (object && !Test(*object)) passed = false;
    }
    return passed;
}
