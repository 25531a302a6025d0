/*
 * Keeps the walk context in a function-local static, built on first use and returned by reference,
 * so changes last between calls.
 */
#include "game/scenario/hint_record.h"

HintWalkContext& HintContext() {
    static HintWalkContext context;
    return context;
}
