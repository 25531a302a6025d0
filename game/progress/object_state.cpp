/*
 * Turns a tree of object records into stream bytes and back, and applies it to live objects
 * matched by name. Applying and checking take the parent's record and look for the object among
 * its children, so the root record only holds the topmost objects. Reader and writer must keep one
 * field order: name, child count, children, flags, clip names.
 */
#include "game/progress/object_state.h"

#include "core/files/stream_io.h"
#include "scene/scene_object.h"

namespace {

// Name, child count, the two flags and the two clip names, all empty.
constexpr uint32_t kMinRecordBytes = 4 + 4 + 1 + 1 + 4 + 4;

bool ReadByte(cStream& stream, uint8_t& value) {
    return stream.Read(&value, 1) == 1;
}

bool ReadRecord(cStream& stream, ObjectState& state, int depth) {
    // The root is at depth 0; the limit keeps damaged data from recursing until the stack runs
    // out.
    if (depth > kMaxObjectStateDepth) return false;
    uint32_t count = 0;
    if (!ReadString(stream, state.name) || !ReadUint32(stream, count)) return false;
    // A record takes at least 18 bytes, so a count of 10 needs 180 left. Checked before resize, so
    // a damaged count cannot ask for huge memory; 64 bits keep the product from wrapping.
    if (uint64_t(count) * kMinRecordBytes > uint64_t(stream.BytesLeft())) return false;
    state.children.resize(count);
    for (ObjectState& child : state.children) {
        if (!ReadRecord(stream, child, depth + 1)) return false;
    }
    return ReadByte(stream, state.enabled) && ReadByte(stream, state.visible) &&
           ReadString(stream, state.motion) && ReadString(stream, state.animation);
}

const ObjectState* FindRecord(const ObjectState& record, const cSceneObject& object) {
    for (const ObjectState& child : record.children) {
        // Among siblings of the same name the first record serves them all.
        if (child.name == object.GetName()) return &child;
    }
    return nullptr;
}

}  // namespace

void WriteObjectState(cStream& stream, const ObjectState& state) {
    WriteString(stream, state.name);
    WriteUint32(stream, uint32_t(state.children.size()));
    for (const ObjectState& child : state.children) WriteObjectState(stream, child);
    const uint8_t flags[2] = {state.enabled, state.visible};
    stream.Write(flags, 2);
    WriteString(stream, state.motion);
    WriteString(stream, state.animation);
}

bool ReadObjectState(cStream& stream, ObjectState& state) {
    return ReadRecord(stream, state, 0);
}

bool HasObjectState(const ObjectState& record, const cSceneObject& object) {
    const ObjectState* own = FindRecord(record, object);
    if (!own) return false;
    // Only live children are looked up; a record without an object is ignored.
    for (const cSceneObject* child : object.GetChildren().GetList()) {
        if (!HasObjectState(*own, *child)) return false;
    }
    return true;
}

bool ApplyObjectState(const ObjectState& record, cSceneObject& object) {
    const ObjectState* own = FindRecord(record, object);
    if (!own) return false;
    object.SetEnabled(own->enabled != 0);
    const bool visible = own->visible != 0;
    // Must come before SetVisible, which changes the answer of IsVisible; only an object going
    // from hidden to shown skips a draw.
    if (visible && !object.IsVisible()) object.SetSkipDrawOnce(true);
    object.SetVisible(visible);
    if (!own->motion.empty()) object.GetMotionController().PlayMotion(own->motion);
    if (!own->animation.empty()) object.GetAnimationController().PlayAnimation(own->animation);
    const std::vector<cSceneObject*> children = object.GetChildren().GetList();
    for (cSceneObject* child : children) {
        if (!ApplyObjectState(*own, *child)) return false;
    }
    return true;
}
