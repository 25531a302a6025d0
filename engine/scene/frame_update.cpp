#include "scene/frame_update.h"

#include "scene/frame_order.h"
#include "scene/motion_player.h"
#include "scene/object_visual.h"
#include "scene/scene_object.h"

namespace {

// As cFrameOrder's walks: far enough for the memory to arrive in time.
constexpr uint32_t kAhead = 64;

}  // namespace

bool cFrameUpdate::Update(cSceneObject& object, float dt) {
    cFrameOrder* order = cFrameOrder::CurrentOrder();
    const uint32_t index = order ? order->IndexOf(object) : cFrameOrder::kUnlisted;
    if (index == cFrameOrder::kUnlisted) return false;
    UpdateAt(*order, index, dt);
    return true;
}

bool cFrameUpdate::UpdateWorldTree(cSceneObject& object) {
    cFrameOrder* order = cFrameOrder::CurrentOrder();
    const uint32_t index = order ? order->IndexOf(object) : cFrameOrder::kUnlisted;
    if (index == cFrameOrder::kUnlisted) return false;
    WorldTreeAt(*order, index);
    return true;
}

void cFrameUpdate::UpdateAt(cFrameOrder& order, uint32_t index, float dt) {
    // The record is read again after every call out: it stays this object's, and the setters
    // keep its values current, whatever the call did to the tree.
    cSceneObject& object = *order.m_records[index].object;
    if (order.m_records[index].flags & cFrameOrder::kSkipDrawOnce) object.SetSkipDrawOnce(false);
    if (cObjectVisual* visual = order.m_records[index].visual) visual->Update(dt);
    if (order.m_records[index].flags & cFrameOrder::kMotionPlayer) {
        if (cMotionPlayer* player = object.GetMotionController().GetPlayer()) player->Update(dt);
    }
    if (!order.IsCurrent()) {
        object.GetTransform().UpdateWorld();
        object.WalkChildren(dt, 0, object.GetChildren().GetVersion());
        return;
    }
    WorldAt(order, index);
    ChildrenAt(order, index, dt);
}

void cFrameUpdate::ChildrenAt(cFrameOrder& order, uint32_t index, float dt) {
    const uint32_t end = order.m_records[index].end;
    size_t position = 0;
    for (uint32_t child = index + 1; child < end; ++position) {
        PrefetchAhead(order, child, true);
        const cFrameOrder::Record& record = order.m_records[child];
        cSceneObject* childObject = record.object;
        const uint32_t next = record.end;
        if (record.flags & cFrameOrder::kVisible) {
            if (record.flags & cFrameOrder::kPlain) {
                UpdateAt(order, child, dt);
            } else {
                childObject->Update(dt);
            }
        }
        if (!order.IsCurrent()) {
            // The records no longer give the tree; the object's own list goes on from here,
            // as long as it is the list the walk began with.
            cSceneObject& object = *order.m_records[index].object;
            const uint32_t version = order.m_versions[index];
            if (object.GetChildren().GetVersion() != version) {
                cObjectTransform::MarkWalkStale();
                return;
            }
            if (!childObject->GetTransform().IsWalked()) childObject->UpdateWorldTree();
            object.WalkChildren(dt, position + 1, version);
            return;
        }
        if (!cObjectTransform::IsPassed(order.m_marks[child])) WorldTreeAt(order, child);
        child = next;
    }
}

void cFrameUpdate::WorldAt(cFrameOrder& order, uint32_t index) {
    const cFrameOrder::Record& record = order.m_records[index];
    const bool dirty = record.flags & cFrameOrder::kWorldDirty;
    if (record.parent != cFrameOrder::kUnlisted) {
        if (!dirty && order.m_records[record.parent].revision == record.parentRevision) {
            cObjectTransform::PassCurrent(order.m_marks[index], &order.m_marks[record.parent]);
            return;
        }
    } else if (!dirty && !(record.flags & cFrameOrder::kHasParent)) {
        cObjectTransform::PassCurrent(order.m_marks[index], nullptr);
        return;
    }
    record.object->GetTransform().UpdateWorld();
}

void cFrameUpdate::WorldTreeAt(cFrameOrder& order, uint32_t index) {
    // Parents come before their children in the records, so each world is computed after the
    // one it comes from, as the recursion over the objects does; computing one never changes
    // the tree.
    const uint32_t end = order.m_records[index].end;
    for (uint32_t i = index; i < end; ++i) {
        PrefetchAhead(order, i, false);
        WorldAt(order, i);
    }
}

void cFrameUpdate::PrefetchAhead(const cFrameOrder& order, uint32_t index, bool visual) {
    if (size_t{index} + kAhead >= order.m_records.size()) return;
    const cFrameOrder::Record& record = order.m_records[index + kAhead];
    if (visual && record.visual) __builtin_prefetch(record.visual);
    constexpr uint8_t kReadsObject = cFrameOrder::kSkipDrawOnce | cFrameOrder::kMotionPlayer |
                                     cFrameOrder::kWorldDirty;
    if (!(record.flags & cFrameOrder::kPlain) || (record.flags & kReadsObject)) {
        cObjectChildren::Prefetch(record.object);
    }
}
