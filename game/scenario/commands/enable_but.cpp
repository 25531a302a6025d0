/*
 * Enables each object that the walk in cAllButCommand hands over.
 */
#include "game/scenario/commands/enable_but.h"

#include "scene/scene_object.h"

void cEnableBut::Apply(cSceneObject& object) {
    object.SetEnabled(true);
}
