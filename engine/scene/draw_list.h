// The list of objects to draw in one frame, each with the camera that was current when the
// collection walk reached it. Sorted by layer (smaller first), then by world depth (farther
// first); objects equal in both keep the order of the walk; a frame with the layers and depths
// of the frame before takes its order without sorting (cDrawOrder). Storage is reserved once
// and reused every frame. Main thread.
#pragma once

#include <cstddef>
#include <cstdint>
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
};

class cDrawList {
public:
    void Reserve(size_t count);
    // Keeps the storage.
    void Clear() {
        m_entries.clear();
        m_order.Clear();
        m_inDrawOrder = false;
    }
    // The object's layer and world depth are read now, while the walk has the object at hand.
    void Add(cSceneObject* object, const cCamera* camera);
    // The same with the values read elsewhere; a visual, when given, is drawn instead of the
    // object.
    void Add(cSceneObject* object, const cCamera* camera, cObjectVisual* visual, int layer,
             float depth);
    const std::vector<DrawEntry>& GetEntries() const { return m_entries; }

    // A depth that is not a number sorts as the farthest, so the order stays total. Entries
    // added after a sort are sorted in by the next one.
    void Sort();
    // Draws in order; a camera is applied (when there is a target) only where it differs from
    // the previous entry's, and an entry without camera keeps the one in force.
    void Draw(cCameraTarget* target) const;

private:
    // Layer and depth folded into one unsigned number that orders as the draw order does.
    static uint64_t OrderOf(int layer, float depth);

    std::vector<DrawEntry> m_entries;
    std::vector<DrawEntry> m_sorted;
    cDrawOrder m_order;
    // The entries stand in the order the last sort gave.
    bool m_inDrawOrder = false;
};
