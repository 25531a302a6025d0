/*
 * Clears the wait set before the first fade, so that a later wait does not include clips of
 * earlier commands.
 */
#include "game/scenario/commands/hide_fade.h"

#include "game/scenario/commands/object_actions.h"
#include "game/scenario/scenario_host.h"
#include "scene/scene_object.h"

void cHideFade::Prepare() { GetOwner().ClearWaitSet(); }

void cHideFade::Apply(cSceneObject& object) {
    FadeObjectOut(GetOwner(), object);
}
