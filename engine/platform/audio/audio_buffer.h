// One secondary buffer of the mixer: a ring of PCM bytes with a play cursor that the mixer
// advances, a volume in hundredths of a decibel, play/stop/status and a two-region lock.
// Thread rules: every member is safe from any thread; writers fill a staging copy between Lock
// and Unlock, so the mixer never reads bytes that are being written.
#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/audio/pcm_format.h"

namespace platform {

class AudioMixer;

class AudioBuffer {
public:
    struct Regions {
        uint8_t* first = nullptr;
        uint32_t firstBytes = 0;
        uint8_t* second = nullptr;  // the wrapped part at the start of the ring, or null
        uint32_t secondBytes = 0;
    };

    ~AudioBuffer();
    AudioBuffer(const AudioBuffer&) = delete;
    AudioBuffer& operator=(const AudioBuffer&) = delete;

    const PcmFormat& GetFormat() const { return m_format; }
    uint32_t GetSize() const { return static_cast<uint32_t>(m_ring.size()); }

    // Looping play wraps at the ring's end; otherwise the buffer stops there.
    void Play(bool looping);
    // Keeps the play position, so Play continues from it.
    void Stop();
    bool IsPlaying() const;
    void SetCurrentPosition(uint32_t bytes);
    // The play cursor in bytes, a whole number of frames.
    uint32_t GetCurrentPosition() const;
    void SetVolume(int32_t millibel);  // clamped to kVolumeSilence..kVolumeFull
    int32_t GetVolume() const;

    // Hands out `bytes` (at most the ring size) starting at `offset` modulo the size, as one
    // region or two when the range wraps. The regions hold a copy of the ring's bytes: only
    // what Unlock is told was written reaches the ring. One lock at a time per buffer.
    Regions Lock(uint32_t offset, uint32_t bytes);
    void Unlock(const Regions& regions, uint32_t firstWritten, uint32_t secondWritten);

    // Mixer side: adds `frames` stereo frames at `outRate` into `out` and advances the cursor.
    void MixInto(float* out, uint32_t frames, uint32_t outRate);

private:
    friend class AudioMixer;
    AudioBuffer(AudioMixer* mixer, const PcmFormat& format, uint32_t bytes);

    // One mixing call's output and the buffer's play state it moves.
    struct ResampleRun {
        float* out;
        uint32_t frames;
        uint64_t step;
        uint64_t& position;
        bool& playing;
        bool looping;
    };

    void MixSameRateStereo16(float* out, uint32_t frames, float gain);
    void MixResampled(float* out, uint32_t frames, uint64_t step, float gain);
    template <int kChannels, class T>
    static void MixLinear(const T* data, uint32_t total, float scale, ResampleRun& run);
    uint32_t FrameCount() const { return GetSize() / m_format.blockAlign; }

    AudioMixer* m_mixer;
    const PcmFormat m_format;
    mutable std::mutex m_mutex;
    std::vector<uint8_t> m_ring;
    std::vector<uint8_t> m_staging;
    uint32_t m_lockOffset = 0;
    uint64_t m_position = 0;  // frames in 32.32 fixed point
    bool m_playing = false;
    bool m_looping = false;
    int32_t m_volume = kVolumeFull;
    float m_gain = 1.0f;
};

}  // namespace platform
