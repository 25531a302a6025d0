/*
 * Conceals each unlisted object in the same way as cHide does.
 */
#include "game/scenario/commands/hide_but.h"

#include "game/scenario/commands/object_actions.h"
#include "scene/scene_object.h"

void cHideBut::Apply(cSceneObject& object) {
    ConcealObject(object);
}
