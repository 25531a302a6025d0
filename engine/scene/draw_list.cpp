#include "scene/draw_list.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "graphics/camera.h"
#include "scene/object_visual.h"
#include "scene/scene_object.h"

void cDrawList::Reserve(size_t count) {
    m_entries.reserve(count);
    m_order.Reserve(count);
}

uint64_t cDrawList::OrderOf(int layer, float depth) {
    // Layer ascending: flipping the sign bit orders signed values as unsigned ones.
    const uint64_t layerBits = static_cast<uint32_t>(layer) ^ 0x80000000u;
    if (std::isnan(depth)) depth = std::numeric_limits<float>::infinity();
    if (depth == 0.0f) depth = 0.0f;  // -0 and +0 are the same depth
    uint32_t bits;
    std::memcpy(&bits, &depth, sizeof(bits));
    // Ascending unsigned order of the float, then reversed: farther first.
    bits = (bits & 0x80000000u) ? ~bits : (bits | 0x80000000u);
    return (layerBits << 32) | static_cast<uint32_t>(~bits);
}

void cDrawList::Add(cSceneObject* object, const cCamera* camera) {
    Add(object, camera, nullptr, object->GetLayer(), object->GetTransform().GetWorldDepth());
}

void cDrawList::Add(cSceneObject* object, const cCamera* camera, cObjectVisual* visual,
                    int layer, float depth) {
    m_order.Add(OrderOf(layer, depth));
    const DrawEntry entry{object, camera, visual};
    if (m_matching && m_count < m_entries.size() && m_entries[m_count] == entry) {
        ++m_count;
        return;
    }
    if (m_matching) {
        m_entries.resize(m_count);
        m_matching = false;
    }
    m_entries.push_back(entry);
    ++m_count;
}

void cDrawList::Sort() {
    if (m_sorted == m_count) return;
    // The keys sit in a compact array of their own, so sorting never touches the objects.
    m_drawOrder = &m_order.Sort();
    m_sorted = m_count;
}

std::vector<DrawEntry> cDrawList::GetEntriesInDrawOrder() const {
    std::vector<DrawEntry> out;
    out.reserve(m_count);
    for (size_t place = 0; place < m_count; ++place) {
        out.push_back(m_entries[DrawnAt(place)]);
    }
    return out;
}

void cDrawList::Draw(cCameraTarget* target) const {
    // The draw order is not the order the entries and objects lie in memory, so each is asked
    // for some places before its turn: the memory of several is then on its way at once. The
    // entry comes first, then what it draws; an entry without visual reads its object, and the
    // object its visual.
    constexpr size_t kEntriesAhead = 32, kAhead = 16, kVisualsAhead = 8;
    const cCamera* previous = nullptr;
    const size_t count = m_count;
    for (size_t place = 0; place < count; ++place) {
        if (place + kEntriesAhead < count) {
            __builtin_prefetch(&m_entries[DrawnAt(place + kEntriesAhead)]);
        }
        if (place + kAhead < count) {
            const DrawEntry& ahead = m_entries[DrawnAt(place + kAhead)];
            if (ahead.visual) {
                __builtin_prefetch(ahead.visual);
            } else {
                __builtin_prefetch(ahead.object);
            }
        }
        if (place + kVisualsAhead < count) {
            const DrawEntry& ahead = m_entries[DrawnAt(place + kVisualsAhead)];
            if (!ahead.visual) __builtin_prefetch(ahead.object->GetVisual());
        }
        const DrawEntry& entry = m_entries[DrawnAt(place)];
        if (entry.camera && entry.camera != previous) {
            if (target) entry.camera->Apply(*target);
            previous = entry.camera;
        }
        if (entry.visual) {
            entry.visual->Draw();
        } else {
            entry.object->Draw();
        }
    }
}
