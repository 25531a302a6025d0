// The mixer together with the backend that drains it. Opening never fails: when no output
// device opens, a warning is logged and the silent backend keeps time instead.
#pragma once

#include <memory>
#include <string>

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_mixer.h"

namespace platform {

class ManualBackend;

class AudioSystem {
public:
    // `backend` names an entry of AudioBackends(). Empty: the GAME_AUDIO_BACKEND environment
    // variable if set, else every entry that is not demand-only, in order.
    explicit AudioSystem(const std::string& backend = "");
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    AudioMixer& GetMixer() { return m_mixer; }
    const std::string& GetBackendName() const { return m_backendName; }
    // The manual backend when that is the one in use, else null.
    ManualBackend* GetManualBackend() { return m_manual; }

private:
    bool TryStart(const AudioBackendEntry& entry);

    AudioMixer m_mixer;
    std::unique_ptr<AudioBackend> m_backend;
    std::string m_backendName;
    ManualBackend* m_manual = nullptr;
};

}  // namespace platform
