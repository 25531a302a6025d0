/*
 * Reveals each object, then stores its world colour as its own colour with full alpha.
 */
#include "game/scenario/commands/show.h"

#include "game/scenario/commands/object_actions.h"
#include "scene/scene_object.h"

void cShow::Apply(cSceneObject& object) {
    RevealObject(object);
    Color color = object.GetTransform().GetWorldColor();
    // A world alpha of 0.2 becomes 1, while the other channels are kept.
    color.a = 1.0f;
    object.SetColor(color);
}
