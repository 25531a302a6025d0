/*
 * Sets the enabled flag on the one object it is handed.
 */
#include "game/scenario/commands/enable.h"

#include "scene/scene_object.h"

void cEnable::Apply(cSceneObject& object) {
    object.SetEnabled(true);
}
