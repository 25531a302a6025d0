/*
 * Empties the wait set once in Prepare, then lets Apply start a fade for each hidden object.
 */
#include "game/scenario/commands/show_fade.h"

#include "game/scenario/commands/object_actions.h"
#include "game/scenario/scenario_host.h"
#include "scene/scene_object.h"

// Clearing in Apply instead would drop the fades just added for earlier names.
void cShowFade::Prepare() { GetOwner().ClearWaitSet(); }

void cShowFade::Apply(cSceneObject& object) {
    FadeObjectIn(GetOwner(), object);
}
