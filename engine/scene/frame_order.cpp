/*
 * Flattens a scene tree into records in parent-first order and draws from them without visiting
 * plain objects. Refresh lists the tree and stores in each object its index, through which the
 * Note functions later find the record to rewrite. A process-wide shape counter, compared with the
 * value at listing, tells whether the structure still holds. Two thread-local pointers keep apart
 * the order listed last, which receives the writes, and the order of the running scope, which the
 * walks read; collection needs both to be the same order.
 */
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

// Shared by all threads and all trees, so a change in an unrelated tree also causes a new listing.
// Relaxed access suffices for the count itself but orders no other memory.
std::atomic<uint64_t> g_shape{0};
thread_local const cFrameOrder* t_order = nullptr;
// The order this thread listed last: the one whose records the setters keep current.
thread_local cFrameOrder* t_listed = nullptr;

}  // namespace

cFrameOrder::~cFrameOrder() {
    // Otherwise the setters on this thread would go on writing into a destroyed order.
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
    // Listing again while this order's walk runs would take the records from under it; the
    // walks find out from the shape that the records are behind.
    if (t_order == this) return;
    // Read before the listing, so a change counted while List runs leaves the stored shape behind
    // and the next Refresh lists again.
    const uint64_t shape = g_shape.load(std::memory_order_relaxed);
    // The last test matters because another order's listing may have overwritten the indices kept
    // in the objects.
    if (m_listed && shape == m_listedShape && m_root == &root && t_listed == this) return;
    m_records.clear();
    m_versions.clear();
    List(root, kUnlisted);
    // Indices may now stand for other objects, so no mark of the former listing may survive.
    m_marks.assign(m_records.size(), 0);
    m_root = &root;
    m_listedShape = shape;
    m_listed = true;
    t_listed = this;
}

// Appends object, then its children's subtrees. A root with children A and B, where A has one
// child, gives root 0, A 1, A's child 2, B 3, with ends 4, 3, 3, 4.
void cFrameOrder::List(cSceneObject& object, uint32_t parent) {
    const uint32_t index = static_cast<uint32_t>(m_records.size());
    object.GetChildren().SetWalkIndex(index);
    object.GetTransform().SetWalkIndex(index);
    m_records.emplace_back();
    Record& record = m_records.back();
    Read(object, record);
    record.parent = parent;
    m_versions.push_back(object.GetChildren().GetVersion());
    for (cSceneObject* child : object.GetChildren().GetList()) List(*child, index);
    // Reached by index again, since the recursion may have reallocated m_records and left the
    // reference above dangling.
    m_records[index].end = static_cast<uint32_t>(m_records.size());
}

void cFrameOrder::Read(const cSceneObject& object, Record& record) {
    record.object = const_cast<cSceneObject*>(&object);
    record.visual = object.GetVisual();
    record.layer = object.GetLayer();
    record.flags = static_cast<uint8_t>(
        (object.IsVisible() ? kVisible : 0) |
        (object.IsSkipDrawOnce() ? kSkipDrawOnce : 0) |
        (object.GetDrawWithoutVisual() ? kDrawWithoutVisual : 0) |
        (typeid(object) == typeid(cSceneObject) ? kPlain : 0) |
        (object.GetMotionController().GetPlayer() ? kMotionPlayer : 0));
    ReadWorld(object.GetTransform(), record);
}

void cFrameOrder::ReadWorld(const cObjectTransform& transform, Record& record) {
    record.depth = transform.GetWorldDepth();
    record.alpha = transform.GetWorldAlpha();
    record.revision = transform.GetRevision();
    record.parentRevision = transform.GetParentRevision();
    // Replaces just the two world bits, so NoteWorld can call this alone without losing the flags
    // that Read set.
    record.flags = static_cast<uint8_t>((record.flags & ~(kWorldDirty | kHasParent)) |
                                        (transform.IsDirty() ? kWorldDirty : 0) |
                                        (transform.GetParent() ? kHasParent : 0));
}

uint32_t cFrameOrder::IndexOf(const cSceneObject& object) const {
    // The stored index may come from an earlier listing or another order, so it counts only if in
    // range and if the record there names this object. kUnlisted fails the range test.
    const uint32_t index = object.GetChildren().GetWalkIndex();
    return index < m_records.size() && m_records[index].object == &object ? index : kUnlisted;
}

cFrameOrder::Record* cFrameOrder::Find(const cSceneObject& object) {
    // Uses the order listed last, not the scope's, so changes made between walks reach the records
    // too.
    cFrameOrder* order = t_listed;
    const uint32_t index = order ? order->IndexOf(object) : kUnlisted;
    return index == kUnlisted ? nullptr : &order->m_records[index];
}

cFrameOrder::Record* cFrameOrder::Find(uint32_t index, const cObjectTransform& transform) {
    cFrameOrder* order = t_listed;
    if (!order || index >= order->m_records.size()) return nullptr;
    Record& record = order->m_records[index];
    return &record.object->GetTransform() == &transform ? &record : nullptr;
}

void cFrameOrder::NoteObject(const cSceneObject& object) {
    if (Record* record = Find(object)) Read(object, *record);
}

void cFrameOrder::NoteWorld(uint32_t index, const cObjectTransform& transform) {
    if (Record* record = Find(index, transform)) ReadWorld(transform, *record);
}

uint32_t* cFrameOrder::WalkMark(uint32_t index, const cObjectTransform& transform) {
    Record* record = Find(index, transform);
    // m_marks runs parallel to m_records, so the record's offset is also the mark's index.
    return record ? &t_listed->m_marks[record - t_listed->m_records.data()] : nullptr;
}

bool cFrameOrder::MatchesObject(size_t index) const {
    const Record& kept = m_records[index];
    // Starts as a copy because Read leaves the structure fields alone.
    Record now = kept;
    Read(*kept.object, now);
    // Bytes are compared so that a NaN equals itself, which == would deny.
    return std::memcmp(&now.depth, &kept.depth, sizeof(float)) == 0 &&
           std::memcmp(&now.alpha, &kept.alpha, sizeof(float)) == 0 && now.layer == kept.layer &&
           now.visual == kept.visual && now.flags == kept.flags &&
           now.revision == kept.revision && now.parentRevision == kept.parentRevision;
}

bool cFrameOrder::IsCurrent() const {
    return t_listed == this && g_shape.load(std::memory_order_relaxed) == m_listedShape;
}

cFrameOrder* cFrameOrder::CurrentOrder() {
    cFrameOrder* order = t_listed;
    // Being listed last is not enough: outside a scope t_order is null and the result is null.
    return order && order == t_order && order->IsCurrent() ? order : nullptr;
}

bool cFrameOrder::Collect(const cSceneObject& object, cDrawList& list, const cCamera*& camera) {
    const cFrameOrder* order = t_order;
    if (!order || !order->IsCurrent()) return false;
    const uint32_t index = order->IndexOf(object);
    if (index == kUnlisted) return false;
    order->CollectFrom(index, list, camera);
    return true;
}

void cFrameOrder::CollectFrom(uint32_t first, cDrawList& list, const cCamera*& camera) const {
    const auto add = [&](const Record& record) {
        // Written as a negation so that a NaN alpha is rejected as well. False means the whole
        // subtree is left out, not just this object.
        if (!(record.alpha > 0.0001f)) return false;
        if (record.visual || (record.flags & kDrawWithoutVisual)) {
            // A plain object is drawn through its visual, sparing a read of the object; another
            // class gets null here so that its own Draw runs.
            cObjectVisual* visual = (record.flags & kPlain) ? record.visual : nullptr;
            list.Add(record.object, camera, visual, record.layer, record.depth);
        }
        return true;
    };
    // The starting object is tested for alpha alone; the visibility and skip flags are examined
    // for the records below it.
    if (!add(m_records[first])) return;
    const uint32_t end = m_records[first].end;
    for (uint32_t i = first + 1; i < end;) {
        const Record& record = m_records[i];
        if (!(record.flags & kVisible) || (record.flags & kSkipDrawOnce)) {
            // Jumping to end passes over the subtree: a hidden record 1 with end 3 continues at 3.
            i = record.end;
        } else if (!(record.flags & kPlain)) {
            // This call covers the object's subtree too, hence the jump afterwards. The camera
            // goes by reference, so a change made there applies to the entries that follow.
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
    // Widened before adding, as a 32-bit sum could wrap to a small index. With 20 records, index
    // 11 asks for record 19 and index 12 for nothing.
    if (!order || size_t{index} + kAhead >= order->m_records.size()) return;
    const Record& record = order->m_records[index + kAhead];
    cObjectChildren::Prefetch(record.object, lines);
    if (visual && record.visual) __builtin_prefetch(record.visual);
}
