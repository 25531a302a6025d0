/*
 * Clears the wait set in Prepare and not in Apply, where each object would drop the fades before
 * it.
 */
#include "game/scenario/commands/hide_fade_but.h"

#include "game/scenario/commands/object_actions.h"
#include "game/scenario/scenario_host.h"
#include "scene/scene_object.h"

void cHideFadeBut::Prepare() { GetOwner().ClearWaitSet(); }

void cHideFadeBut::Apply(cSceneObject& object) {
    FadeObjectOut(GetOwner(), object);
}
