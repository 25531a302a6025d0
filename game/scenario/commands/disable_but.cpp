/*
 * Disables each object that the walk in cAllButCommand hands over.
 */
#include "game/scenario/commands/disable_but.h"

#include "scene/scene_object.h"

void cDisableBut::Apply(cSceneObject& object) {
    object.SetEnabled(false);
}
