/*
 * Passes the object on to ConcealObject, which cHideBut shares.
 */
#include "game/scenario/commands/hide.h"

#include "game/scenario/commands/object_actions.h"
#include "scene/scene_object.h"

void cHide::Apply(cSceneObject& object) {
    ConcealObject(object);
}
