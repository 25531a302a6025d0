/*
 * Hands the loop to the host and is done at once, so the script does not wait for the sound.
 */
#include "game/scenario/commands/sound_loop.h"

#include "game/scenario/scenario_host.h"

void cSoundLoop::Start() {
    GetOwner().PlaySoundLoop(m_sound);
}
