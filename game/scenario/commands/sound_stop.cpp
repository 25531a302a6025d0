/*
 * Stops by name, so it needs no link to the command that started the sound.
 */
#include "game/scenario/commands/sound_stop.h"

#include "game/scenario/scenario_host.h"

void cSoundStop::Start() {
    GetOwner().StopSound(m_sound);
}
