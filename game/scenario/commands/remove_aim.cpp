/*
 * Hands each listed name straight to the host as an objective, without looking up a scene object.
 */
#include "game/scenario/commands/remove_aim.h"

#include "game/scenario/scenario_host.h"

void cRemoveAim::Start() {
    for (const std::string& name : m_names) GetOwner().SolveAim(name);
}
