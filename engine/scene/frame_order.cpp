#include "scene/frame_order.h"

#include <atomic>
#include <cstring>
#include <typeinfo>

#include "scene/draw_list.h"
#include "scene/scene_object.h"

namespace {

// Far enough that the memory arrives before the walk does, near enough that what was asked
// for is still in the cache when it is read.
constexpr size_t kAhead = 8;

std::atomic<uint64_t> g_shape{0};
thread_local const cFrameOrder* t_order = nullptr;
// The order this thread listed last: the one whose records the setters keep current.
thread_local cFrameOrder* t_listed = nullptr;

}  // namespace

cFrameOrder::~cFrameOrder() {
    if (t_listed == this) t_listed = nullptr;
}

cFrameOrder::Scope::Scope(const cFrameOrder& order) {
    t_order = &order;
}

cFrameOrder::Scope::~Scope() {
    t_order = nullptr;
}

void cFrameOrder::NoteShapeChange() {
    g_shape.fetch_add(1, std::memory_order_relaxed);
}

void cFrameOrder::Refresh(cSceneObject& root) {
    const uint64_t shape = g_shape.load(std::memory_order_relaxed);
    if (m_listed && shape == m_listedShape && m_root == &root && t_listed == this) return;
    m_records.clear();
    List(root);
    m_root = &root;
    m_listedShape = shape;
    m_listed = true;
    t_listed = this;
}

void cFrameOrder::List(cSceneObject& object) {
    const uint32_t index = static_cast<uint32_t>(m_records.size());
    object.GetChildren().SetWalkIndex(index);
    object.GetTransform().SetWalkIndex(index);
    m_records.emplace_back();
    Read(object, m_records.back());
    for (cSceneObject* child : object.GetChildren().GetList()) List(*child);
    m_records[index].end = static_cast<uint32_t>(m_records.size());
}

void cFrameOrder::Read(const cSceneObject& object, Record& record) {
    record.object = const_cast<cSceneObject*>(&object);
    record.visual = object.GetVisual();
    record.children = object.GetChildren().GetList().data();
    record.depth = object.GetTransform().GetWorldDepth();
    record.alpha = object.GetTransform().GetWorldAlpha();
    record.layer = object.GetLayer();
    record.flags = static_cast<uint8_t>((object.IsVisible() ? kVisible : 0) |
                                        (object.IsSkipDrawOnce() ? kSkipDrawOnce : 0) |
                                        (object.GetDrawWithoutVisual() ? kDrawWithoutVisual : 0) |
                                        (typeid(object) == typeid(cSceneObject) ? kPlain : 0));
}

cFrameOrder::Record* cFrameOrder::Find(const cSceneObject& object) {
    cFrameOrder* order = t_listed;
    const uint32_t index = object.GetChildren().GetWalkIndex();
    if (!order || index >= order->m_records.size()) return nullptr;
    Record& record = order->m_records[index];
    return record.object == &object ? &record : nullptr;
}

void cFrameOrder::NoteObject(const cSceneObject& object) {
    if (Record* record = Find(object)) {
        const uint32_t end = record->end;
        Read(object, *record);
        record->end = end;
    }
}

void cFrameOrder::NoteWorld(uint32_t index, const cObjectTransform& transform) {
    cFrameOrder* order = t_listed;
    if (!order || index >= order->m_records.size()) return;
    Record& record = order->m_records[index];
    if (&record.object->GetTransform() != &transform) return;
    record.depth = transform.GetWorldDepth();
    record.alpha = transform.GetWorldAlpha();
}

bool cFrameOrder::MatchesObject(size_t index) const {
    Record now;
    Read(*m_records[index].object, now);
    const Record& kept = m_records[index];
    return std::memcmp(&now.depth, &kept.depth, sizeof(float)) == 0 &&
           std::memcmp(&now.alpha, &kept.alpha, sizeof(float)) == 0 && now.layer == kept.layer &&
           now.visual == kept.visual && now.flags == kept.flags;
}

bool cFrameOrder::IsCurrent() const {
    return t_listed == this && g_shape.load(std::memory_order_relaxed) == m_listedShape;
}

bool cFrameOrder::Collect(const cSceneObject& object, cDrawList& list, const cCamera*& camera) {
    const cFrameOrder* order = t_order;
    if (!order || !order->IsCurrent()) return false;
    const uint32_t index = object.GetChildren().GetWalkIndex();
    if (index >= order->m_records.size() || order->m_records[index].object != &object) {
        return false;
    }
    order->CollectFrom(index, list, camera);
    return true;
}

void cFrameOrder::CollectFrom(uint32_t first, cDrawList& list, const cCamera*& camera) const {
    const auto add = [&](const Record& record) {
        if (!(record.alpha > 0.0001f)) return false;
        if (record.visual || (record.flags & kDrawWithoutVisual)) {
            cObjectVisual* visual = (record.flags & kPlain) ? record.visual : nullptr;
            list.Add(record.object, camera, visual, record.layer, record.depth);
        }
        return true;
    };
    if (!add(m_records[first])) return;
    const uint32_t end = m_records[first].end;
    for (uint32_t i = first + 1; i < end;) {
        const Record& record = m_records[i];
        if (!(record.flags & kVisible) || (record.flags & kSkipDrawOnce)) {
            i = record.end;
        } else if (!(record.flags & kPlain)) {
            record.object->CollectDrawables(list, camera);
            // A collection that changed the tree leaves the records behind.
            if (!IsCurrent()) return;
            i = record.end;
        } else {
            i = add(record) ? i + 1 : record.end;
        }
    }
}

void cFrameOrder::PrefetchAhead(uint32_t index, int lines, bool visual) {
    const cFrameOrder* order = t_order;
    if (!order || size_t{index} + kAhead >= order->m_records.size()) return;
    const Record& record = order->m_records[index + kAhead];
    cObjectChildren::Prefetch(record.object, lines);
    if (visual && record.visual) __builtin_prefetch(record.visual);
    if (record.children) __builtin_prefetch(record.children);
}
