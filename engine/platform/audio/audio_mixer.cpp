/*
 * Keeps a list of the live buffers and, for each slice, clears a float accumulator, lets every
 * buffer add itself and converts the sum to 16 bits. Summing in float leaves clipping to the very
 * end.
 */
#include "platform/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Mixing in slices keeps the accumulator small whatever a backend asks for at once.
constexpr uint32_t kSliceFrames = 1024;

}  // namespace

AudioMixer::~AudioMixer() {
    std::lock_guard lock(m_mutex);
    // A buffer destroyed later then skips Forget.
    for (AudioBuffer* buffer : m_buffers) buffer->m_mixer = nullptr;
}

std::unique_ptr<AudioBuffer> AudioMixer::CreateBuffer(const PcmFormat& format, uint32_t bytes) {
    if (!IsPlayableFormat(format)) return nullptr;
    std::unique_ptr<AudioBuffer> buffer(new AudioBuffer(this, format, bytes));
    std::lock_guard lock(m_mutex);
    // Buffers are listed while stopped too; MixInto returns at once for those.
    m_buffers.push_back(buffer.get());
    return buffer;
}

void AudioMixer::Forget(AudioBuffer* buffer) {
    std::lock_guard lock(m_mutex);
    m_buffers.erase(std::remove(m_buffers.begin(), m_buffers.end(), buffer), m_buffers.end());
}

void AudioMixer::Mix(int16_t* out, uint32_t frames) {
    // Held for the whole call, so a buffer cannot leave the list while it is being mixed.
    std::lock_guard lock(m_mutex);
    m_accumulator.resize(kSliceFrames * kChannels);
    while (frames > 0) {
        const uint32_t slice = std::min(frames, kSliceFrames);
        const uint32_t samples = slice * kChannels;
        std::fill_n(m_accumulator.begin(), samples, 0.0f);
        for (AudioBuffer* buffer : m_buffers) buffer->MixInto(m_accumulator.data(), slice, kRate);
        for (uint32_t i = 0; i < samples; ++i) {
            // Two buffers at 0.75 sum to 1.5, or 49152, which is clipped to 32767.
            const float v = std::clamp(m_accumulator[i] * 32768.0f, -32768.0f, 32767.0f);
            out[i] = static_cast<int16_t>(std::lrint(v));
        }
        out += samples;
        frames -= slice;
    }
}

}  // namespace platform
