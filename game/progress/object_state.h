// The saved state of a location's objects: one record per object, children first in the
// stored form, then the flags and the clips that were playing. A location writes the records
// when it saves and applies them when it is rebuilt from a saved game.
#pragma once

#include <string>
#include <vector>

#include "core/types.h"

class cSceneObject;
class cStream;

struct ObjectState {
    std::string name;
    std::vector<ObjectState> children;
    uint8_t enabled = 0;
    uint8_t visible = 0;
    // The clips playing when the state was saved; empty for none.
    std::string motion;
    std::string animation;

    bool operator==(const ObjectState&) const = default;
};

// Deeper trees than this are not read: no scene nests that far, and a damaged file must not
// recurse without end.
constexpr int kMaxObjectStateDepth = 64;

void WriteObjectState(cStream& stream, const ObjectState& state);
// False on a short, oversized or too deep record; `state` is unspecified then.
bool ReadObjectState(cStream& stream, ObjectState& state);

// Applies the first child record of `record` named like `object` to it and then, the same
// way, to each of its children. False when the object or a descendant has no record.
bool ApplyObjectState(const ObjectState& record, cSceneObject& object);
// Whether ApplyObjectState would find a record for the object and each of its descendants.
bool HasObjectState(const ObjectState& record, const cSceneObject& object);
