/*
 * Overwrites parts of an object's matrix: the world depth, or the local x and y.
 */
#include "game/windows/window_placement.h"

#include "scene/scene_object.h"

void SetWorldDepth(cSceneObject& object, float z) {
    Matrix world = object.GetTransform().GetWorld();
    world._43 = z;
    object.GetTransform().SetWorldMatrix(world);
}

void PlaceOnScreenInPage(cSceneObject& window, const cSceneObject& parent,
                         const cSceneObject* page) {
    // Only translations are summed, not scale or rotation: parents at (100, 50) and (20, 10) put
    // the window at (-120, -60).
    Vec3 offset(0.0f, 0.0f, 0.0f);
    for (const cSceneObject* at = &parent; at && at != page; at = at->GetParent()) {
        offset = offset + at->GetTransform().GetLocal().Translation();
    }
    Matrix local = window.GetTransform().GetLocal();
    local._41 = -offset.x;
    local._42 = -offset.y;
    window.GetTransform().SetLocal(local);
}
