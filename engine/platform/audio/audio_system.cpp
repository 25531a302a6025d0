/*
 * Picks a backend by trying candidates until one starts, then keeps it pulling from the mixer it
 * owns until destruction.
 */
#include "platform/audio/audio_system.h"

#include <cstdlib>

#include "platform/audio/manual_backend.h"
#include "platform/platform_log.h"

namespace platform {

AudioSystem::AudioSystem(const std::string& backend) {
    std::string wanted = backend;
    if (wanted.empty()) {
        const char* fromEnvironment = std::getenv("GAME_AUDIO_BACKEND");
        if (fromEnvironment) wanted = fromEnvironment;
    }
    if (!wanted.empty()) {
        const AudioBackendEntry* entry = FindAudioBackend(wanted);
        if (!entry) Log(LogLevel::Warning, "Unknown audio backend \"%s\"", wanted.c_str());
        // An unknown name or a backend that fails to start falls through to the default order.
        if (entry && TryStart(*entry)) return;
    }
    for (const AudioBackendEntry& entry : AudioBackends())
        if (!entry.demandOnly && TryStart(entry)) return;
    Log(LogLevel::Warning, "No audio output: sound runs silent");
    TryStart(*FindAudioBackend("silent"));
}

AudioSystem::~AudioSystem() {
    // Pulling stops while the mixer is still whole; m_mixer is declared first, so it is also
    // destroyed after the backend.
    if (m_backend) m_backend->Stop();
}

bool AudioSystem::TryStart(const AudioBackendEntry& entry) {
    std::unique_ptr<AudioBackend> backend = entry.create();
    // A failed candidate is destroyed here with the members untouched, ready for the next try.
    if (!backend->Start(m_mixer)) return false;
    m_backend = std::move(backend);
    m_backendName = entry.name;
    m_manual = dynamic_cast<ManualBackend*>(m_backend.get());
    return true;
}

}  // namespace platform
