// The list of objects to draw in one frame, each with the camera that was current when the
// collection walk reached it. Sorted by layer (smaller first), then by world depth (farther
// first); objects equal in both keep the order of the walk; a frame with the layers and depths
// of the frame before takes its order without sorting (cDrawOrder). Storage is reserved once
// and reused every frame. Main thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "scene/draw_order.h"

class cCamera;
class cCameraTarget;
class cObjectVisual;
class cSceneObject;

struct DrawEntry {
    cSceneObject* object = nullptr;
    // Null when no camera object came before the object in the walk.
    const cCamera* camera = nullptr;
    // Drawn in the object's place when set: what the object's own Draw would draw, reached
    // without reading the object.
    cObjectVisual* visual = nullptr;

    bool operator==(const DrawEntry&) const = default;
};

class cDrawList {
public:
    void Reserve(size_t count);
    // Keeps the storage, and the last frame's entries to compare the next ones with.
    void Clear() {
        m_count = 0;
        m_matching = true;
        m_order.Clear();
        m_sorted = 0;
    }
    // The object's layer and world depth are read now, while the walk has the object at hand.
    void Add(cSceneObject* object, const cCamera* camera);
    // The same with the values read elsewhere; a visual, when given, is drawn instead of the
    // object.
    void Add(cSceneObject* object, const cCamera* camera, cObjectVisual* visual, int layer,
             float depth);
    // In the order added.
    std::span<const DrawEntry> GetEntries() const { return {m_entries.data(), m_count}; }
    // In the order Draw takes them.
    std::vector<DrawEntry> GetEntriesInDrawOrder() const;

    // A depth that is not a number sorts as the farthest, so the order stays total. Entries
    // added after a sort are sorted in by the next one.
    void Sort();
    // Draws in the order of the last sort, and the entries added since after those in the
    // order added; a camera is applied (when there is a target) only where it differs from
    // the previous entry's, and an entry without camera keeps the one in force.
    void Draw(cCameraTarget* target) const;

private:
    // Layer and depth folded into one unsigned number that orders as the draw order does.
    static uint64_t OrderOf(int layer, float depth);
    // The index of the entry drawn at place.
    uint32_t DrawnAt(size_t place) const {
        return place < m_sorted ? (*m_drawOrder)[place] : static_cast<uint32_t>(place);
    }

    // The first m_count entries are this frame's. While m_matching, every entry added since
    // Clear was the one already at its place (a still frame writes none), and the ones after
    // m_count are the last frame's.
    std::vector<DrawEntry> m_entries;
    size_t m_count = 0;
    bool m_matching = true;
    cDrawOrder m_order;
    // The last sort's order of the first m_sorted entries. The entries stay where they were
    // added: the draw reads each through the order, which costs what moving them would, once.
    const std::vector<uint32_t>* m_drawOrder = nullptr;
    size_t m_sorted = 0;
};
