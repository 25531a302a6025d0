#include "scene/draw_list.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "graphics/camera.h"
#include "scene/scene_object.h"

void cDrawList::Reserve(size_t count) {
    m_entries.reserve(count);
    m_sorted.reserve(count);
    m_keys.reserve(count);
}

void cDrawList::Sort() {
    // The keys are read once into a compact array: the sort then never touches the objects,
    // and the index makes equal keys keep their walk order without a stable sort's buffer.
    m_keys.clear();
    for (size_t i = 0; i < m_entries.size(); ++i) {
        cSceneObject* object = m_entries[i].object;
        float depth = object->GetTransform().GetWorld()._43;
        if (std::isnan(depth)) depth = std::numeric_limits<float>::infinity();
        m_keys.push_back({object->GetLayer(), depth, static_cast<uint32_t>(i)});
    }
    std::sort(m_keys.begin(), m_keys.end(), [](const SortKey& a, const SortKey& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.index < b.index;
    });
    m_sorted.clear();
    for (const SortKey& key : m_keys) m_sorted.push_back(m_entries[key.index]);
    m_entries.swap(m_sorted);
}

void cDrawList::Draw(cCameraTarget* target) const {
    const cCamera* previous = nullptr;
    for (const DrawEntry& entry : m_entries) {
        if (entry.camera && entry.camera != previous) {
            if (target) entry.camera->Apply(*target);
            previous = entry.camera;
        }
        entry.object->Draw();
    }
}
