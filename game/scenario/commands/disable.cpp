/*
 * Clears the enabled flag on the one object it is handed.
 */
#include "game/scenario/commands/disable.h"

#include "scene/scene_object.h"

void cDisable::Apply(cSceneObject& object) {
    object.SetEnabled(false);
}
