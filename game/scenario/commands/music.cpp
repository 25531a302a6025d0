/*
 * Preloads a named sound while the script is read; an empty name skips that but still reaches
 * PlayMusic.
 */
#include "game/scenario/commands/music.h"

#include "game/scenario/scenario_host.h"

void cMusic::ParseItem(const cXmlNode& item) {
    cSoundCommand::ParseItem(item);
    if (!m_sound.empty()) GetOwner().PreloadSound(m_sound);
}

void cMusic::Start() {
    GetOwner().PlayMusic(m_sound);
}
