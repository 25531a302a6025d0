/*
 * Passes the stored name to the host and is done at once; any waiting is left to a later command.
 */
#include "game/scenario/commands/sound.h"

#include "game/scenario/scenario_host.h"

void cSound::Start() {
    GetOwner().PlaySound(m_sound);
}
