// A backend without a thread: tests pull mixed frames whenever they like, so what the mixer
// produced can be checked sample by sample.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/audio_backend.h"

namespace platform {

class ManualBackend : public AudioBackend {
public:
    bool Start(AudioMixer& mixer) override;
    void Stop() override { m_mixer = nullptr; }

    // Mixes `frames` stereo frames and returns them interleaved (left, right, ...); silence
    // before Start.
    std::vector<int16_t> Pull(uint32_t frames);

private:
    AudioMixer* m_mixer = nullptr;
};

}  // namespace platform
