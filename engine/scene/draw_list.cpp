#include "scene/draw_list.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "graphics/camera.h"
#include "scene/scene_object.h"

void cDrawList::Reserve(size_t count) {
    m_entries.reserve(count);
    m_sorted.reserve(count);
    m_order.Reserve(count);
}

uint64_t cDrawList::OrderOf(const cSceneObject& object) {
    // Layer ascending: flipping the sign bit orders signed values as unsigned ones.
    const uint64_t layer = static_cast<uint32_t>(object.GetLayer()) ^ 0x80000000u;
    float depth = object.GetTransform().GetWorldDepth();
    if (std::isnan(depth)) depth = std::numeric_limits<float>::infinity();
    if (depth == 0.0f) depth = 0.0f;  // -0 and +0 are the same depth
    uint32_t bits;
    std::memcpy(&bits, &depth, sizeof(bits));
    // Ascending unsigned order of the float, then reversed: farther first.
    bits = (bits & 0x80000000u) ? ~bits : (bits | 0x80000000u);
    return (layer << 32) | static_cast<uint32_t>(~bits);
}

void cDrawList::Add(cSceneObject* object, const cCamera* camera) {
    if (m_inDrawOrder) {
        m_order.FollowSortedOrder();
        m_inDrawOrder = false;
    }
    m_order.Add(OrderOf(*object));
    m_entries.push_back({object, camera});
}

void cDrawList::Sort() {
    if (m_inDrawOrder) return;
    // The keys sit in a compact array of their own, so sorting never touches the objects.
    m_sorted.clear();
    for (const uint32_t index : m_order.Sort()) m_sorted.push_back(m_entries[index]);
    m_entries.swap(m_sorted);
    m_inDrawOrder = true;
}

void cDrawList::Draw(cCameraTarget* target) const {
    // The draw order is not the order the objects lie in memory, so each object is asked for a
    // few entries before its turn, and its visual once the object itself has come: the memory
    // of several objects is then on its way at once.
    constexpr size_t kObjectsAhead = 16, kVisualsAhead = 8;
    const cCamera* previous = nullptr;
    const size_t count = m_entries.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + kObjectsAhead < count)
            cObjectChildren::Prefetch(m_entries[i + kObjectsAhead].object,
                                      cObjectChildren::kDrawLines);
        if (i + kVisualsAhead < count) {
            __builtin_prefetch(m_entries[i + kVisualsAhead].object->GetVisual());
        }
        const DrawEntry& entry = m_entries[i];
        if (entry.camera && entry.camera != previous) {
            if (target) entry.camera->Apply(*target);
            previous = entry.camera;
        }
        entry.object->Draw();
    }
}
