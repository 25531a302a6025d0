// What the hint search finds in a location script: one thing the player could do next, at the
// place of the object that triggers it. The walk over the command trees keeps its context
// (what is being looked for and where the walk stands) in one process-wide record, emptied at
// the start of every search; the commands that save parts of it restore them on their way out.
#pragma once

#include <string>

#include "graphics/math/vec3.h"

struct HintRecord {
    enum Kind {
        // Take something: no item needed.
        kTake = 1,
        // Use an item on an object, or a place the script marks for the hint.
        kUseItem = 2,
        kOpenZoom = 3,
        kPlayMinigame = 5,
        kChangeState = 6,
    };

    int kind = 0;
    std::string object;
    std::string neededItem;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

struct HintWalkContext {
    // Only click branches whose "result" names this object are walked (filtered walks).
    std::string filter;
    // The object whose click the walk stands in, the item that click needs, and the object's
    // world translation.
    std::string object;
    std::string neededItem;
    Vec3 position;

    HintRecord MakeRecord(int kind, const std::string& object, const std::string& item) const {
        return {kind, object, item, position.x, position.y, position.z};
    }
};

// The context of the running walk (main thread only).
HintWalkContext& HintContext();
