// Sums every playing buffer into the output: interleaved 16-bit stereo at 44100 Hz, the one
// format every backend takes. Thread rules: buffers are created and destroyed on any thread;
// Mix runs on the backend's thread and takes the mixer's list lock, then each buffer's own.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/audio_buffer.h"

namespace platform {

class AudioMixer {
public:
    static constexpr uint32_t kRate = 44100;
    static constexpr uint32_t kChannels = 2;

    AudioMixer() = default;
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // A stopped, silent ring of `bytes` (rounded down to whole frames) in `format`, or null
    // when the format cannot be played. The buffer must not outlive the mixer.
    std::unique_ptr<AudioBuffer> CreateBuffer(const PcmFormat& format, uint32_t bytes);

    // Writes `frames` stereo frames into `out` (2 x frames samples), clipped to 16 bits.
    void Mix(int16_t* out, uint32_t frames);

private:
    friend class AudioBuffer;
    void Forget(AudioBuffer* buffer);

    std::mutex m_mutex;
    std::vector<AudioBuffer*> m_buffers;
    std::vector<float> m_accumulator;
};

}  // namespace platform
