#include "scene/frame_order.h"

#include <atomic>

#include "scene/scene_object.h"

namespace {

// Far enough that the memory arrives before the walk does, near enough that what was asked
// for is still in the cache when it is read.
constexpr size_t kAhead = 8;

std::atomic<uint64_t> g_shape{0};
thread_local const cFrameOrder* t_order = nullptr;

}  // namespace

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
    if (m_listed && shape == m_listedShape && m_root == &root) return;
    m_records.clear();
    List(root);
    m_root = &root;
    m_listedShape = shape;
    m_listed = true;
}

void cFrameOrder::List(cSceneObject& object) {
    const std::vector<cSceneObject*>& children = object.GetChildren().GetList();
    object.GetChildren().SetWalkIndex(static_cast<uint32_t>(m_records.size()));
    m_records.push_back({&object, object.GetVisual(), children.data()});
    for (cSceneObject* child : children) List(*child);
}

void cFrameOrder::PrefetchAhead(uint32_t index, int lines, bool visual) {
    const cFrameOrder* order = t_order;
    if (!order || size_t{index} + kAhead >= order->m_records.size()) return;
    const Record& record = order->m_records[index + kAhead];
    const char* bytes = reinterpret_cast<const char*>(record.object);
    for (int line = 0; line < lines; ++line) __builtin_prefetch(bytes + 64 * line);
    if (visual && record.visual) __builtin_prefetch(record.visual);
    if (record.children) __builtin_prefetch(record.children);
}
