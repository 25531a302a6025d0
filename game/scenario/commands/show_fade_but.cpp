/*
 * Empties the wait set in Prepare, then starts a fade for each hidden object handed to Apply.
 */
#include "game/scenario/commands/show_fade_but.h"

#include "game/scenario/commands/object_actions.h"
#include "game/scenario/scenario_host.h"
#include "scene/scene_object.h"

// Kept out of Apply, where it would forget the fades of the objects before.
void cShowFadeBut::Prepare() { GetOwner().ClearWaitSet(); }

void cShowFadeBut::Apply(cSceneObject& object) {
    FadeObjectIn(GetOwner(), object);
}
