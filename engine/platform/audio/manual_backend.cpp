/*
 * Mixes on the caller's thread whenever Pull is called, between Start and Stop; outside that span
 * Pull returns zeros.
 */
#include "platform/audio/manual_backend.h"

#include "platform/audio/audio_mixer.h"

namespace platform {

bool ManualBackend::Start(AudioMixer& mixer) {
    m_mixer = &mixer;
    return true;
}

std::vector<int16_t> ManualBackend::Pull(uint32_t frames) {
    std::vector<int16_t> out(static_cast<size_t>(frames) * AudioMixer::kChannels, 0);
    if (m_mixer) m_mixer->Mix(out.data(), frames);
    return out;
}

}  // namespace platform
