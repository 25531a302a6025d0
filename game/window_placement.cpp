/*
 * Moves an object in depth by rewriting its world matrix's z translation.
 */
#include "game/window_placement.h"

#include "scene/scene_object.h"

void SetWorldDepth(cSceneObject& object, float z) {
    Matrix world = object.GetTransform().GetWorld();
    world._43 = z;
    object.GetTransform().SetWorldMatrix(world);
}
