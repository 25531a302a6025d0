/*
 * Relies on RevealObject alone and writes no colour, so an object with a low alpha keeps it once
 * visible.
 */
#include "game/scenario/commands/show_but.h"

#include "game/scenario/commands/object_actions.h"
#include "scene/scene_object.h"

void cShowBut::Apply(cSceneObject& object) {
    RevealObject(object);
}
