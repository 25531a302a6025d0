#include "platform/audio/audio_buffer.h"

#include <algorithm>
#include <cstring>

#include "platform/audio/audio_mixer.h"

namespace platform {
namespace {

constexpr uint64_t kOne = uint64_t{1} << 32;
constexpr float kScale16 = 1.0f / 32768.0f;
constexpr float kScale8 = 1.0f / 128.0f;
// Staging memory larger than this is given back after each unlock; the ring keeps the data.
constexpr size_t kKeptStaging = 64 * 1024;

}  // namespace

AudioBuffer::AudioBuffer(AudioMixer* mixer, const PcmFormat& format, uint32_t bytes)
    : m_mixer(mixer), m_format(format) {
    const uint32_t frames = format.blockAlign ? bytes / format.blockAlign : 0;
    const bool silentIsMid = format.bitsPerSample == 8;
    m_ring.assign(static_cast<size_t>(frames) * format.blockAlign, silentIsMid ? 0x80 : 0);
}

AudioBuffer::~AudioBuffer() {
    if (m_mixer) m_mixer->Forget(this);
}

void AudioBuffer::Play(bool looping) {
    std::lock_guard lock(m_mutex);
    m_playing = !m_ring.empty();
    m_looping = looping;
}

void AudioBuffer::Stop() {
    std::lock_guard lock(m_mutex);
    m_playing = false;
}

bool AudioBuffer::IsPlaying() const {
    std::lock_guard lock(m_mutex);
    return m_playing;
}

void AudioBuffer::SetCurrentPosition(uint32_t bytes) {
    std::lock_guard lock(m_mutex);
    const uint32_t frames = FrameCount();
    const uint32_t frame = frames ? (bytes / m_format.blockAlign) % frames : 0;
    m_position = uint64_t{frame} << 32;
}

uint32_t AudioBuffer::GetCurrentPosition() const {
    std::lock_guard lock(m_mutex);
    return static_cast<uint32_t>(m_position >> 32) * m_format.blockAlign;
}

void AudioBuffer::SetVolume(int32_t millibel) {
    const int32_t clamped = std::clamp(millibel, kVolumeSilence, kVolumeFull);
    const float gain = MillibelToGain(clamped);
    std::lock_guard lock(m_mutex);
    m_volume = clamped;
    m_gain = gain;
}

int32_t AudioBuffer::GetVolume() const {
    std::lock_guard lock(m_mutex);
    return m_volume;
}

AudioBuffer::Regions AudioBuffer::Lock(uint32_t offset, uint32_t bytes) {
    Regions regions;
    const uint32_t size = GetSize();
    if (size == 0) return regions;
    bytes = std::min(bytes, size);
    offset %= size;
    m_staging.resize(bytes);
    m_lockOffset = offset;
    regions.first = m_staging.data();
    regions.firstBytes = std::min(bytes, size - offset);
    if (regions.firstBytes < bytes) {
        regions.second = m_staging.data() + regions.firstBytes;
        regions.secondBytes = bytes - regions.firstBytes;
    }
    std::lock_guard lock(m_mutex);
    std::memcpy(m_staging.data(), m_ring.data() + offset, regions.firstBytes);
    if (regions.second) std::memcpy(regions.second, m_ring.data(), regions.secondBytes);
    return regions;
}

void AudioBuffer::Unlock(const Regions& regions, uint32_t firstWritten, uint32_t secondWritten) {
    firstWritten = std::min(firstWritten, regions.firstBytes);
    secondWritten = std::min(secondWritten, regions.secondBytes);
    {
        std::lock_guard lock(m_mutex);
        if (regions.first && firstWritten)
            std::memcpy(m_ring.data() + m_lockOffset, regions.first, firstWritten);
        if (regions.second && secondWritten)
            std::memcpy(m_ring.data(), regions.second, secondWritten);
    }
    if (m_staging.capacity() > kKeptStaging) std::vector<uint8_t>().swap(m_staging);
}

void AudioBuffer::MixInto(float* out, uint32_t frames, uint32_t outRate) {
    std::lock_guard lock(m_mutex);
    if (!m_playing || outRate == 0) return;
    const uint64_t step = (uint64_t{m_format.samplesPerSec} << 32) / outRate;
    const bool fast = step == kOne && m_format.channels == 2 && m_format.bitsPerSample == 16;
    if (fast)
        MixSameRateStereo16(out, frames, m_gain);
    else
        MixResampled(out, frames, step, m_gain);
}

void AudioBuffer::MixSameRateStereo16(float* out, uint32_t frames, float gain) {
    const auto* samples = reinterpret_cast<const int16_t*>(m_ring.data());
    const uint32_t total = FrameCount();
    uint32_t frame = static_cast<uint32_t>(m_position >> 32);
    const float scale = gain * kScale16;
    while (frames > 0 && m_playing) {
        const uint32_t run = std::min(frames, total - frame);
        const int16_t* in = samples + static_cast<size_t>(frame) * 2;
        for (uint32_t i = 0; i < run * 2; ++i) out[i] += static_cast<float>(in[i]) * scale;
        out += static_cast<size_t>(run) * 2;
        frames -= run;
        frame += run;
        if (frame == total) {
            frame = 0;
            if (!m_looping) m_playing = false;
        }
    }
    m_position = (uint64_t{frame} << 32) | (m_position & (kOne - 1));
}

void AudioBuffer::MixResampled(float* out, uint32_t frames, uint64_t step, float gain) {
    const uint64_t end = uint64_t{FrameCount()} << 32;
    for (uint32_t i = 0; i < frames; ++i) {
        const auto frame = static_cast<uint32_t>(m_position >> 32);
        const float t = static_cast<float>(m_position & (kOne - 1)) / static_cast<float>(kOne);
        float l0, r0, l1, r1;
        ReadFrame(frame, l0, r0);
        ReadFrame(frame + 1 < FrameCount() ? frame + 1 : (m_looping ? 0 : frame), l1, r1);
        out[2 * i] += (l0 + (l1 - l0) * t) * gain;
        out[2 * i + 1] += (r0 + (r1 - r0) * t) * gain;
        m_position += step;
        if (m_position >= end) {
            m_position -= end;
            if (!m_looping) {
                m_playing = false;
                m_position = 0;
                return;
            }
        }
    }
}

void AudioBuffer::ReadFrame(uint32_t frame, float& left, float& right) const {
    const uint8_t* p = m_ring.data() + static_cast<size_t>(frame) * m_format.blockAlign;
    if (m_format.bitsPerSample == 16) {
        int16_t s[2] = {0, 0};
        std::memcpy(s, p, m_format.channels * 2u);
        left = s[0] * kScale16;
        right = m_format.channels == 2 ? s[1] * kScale16 : left;
    } else {
        left = (static_cast<int>(p[0]) - 128) * kScale8;
        right = m_format.channels == 2 ? (static_cast<int>(p[1]) - 128) * kScale8 : left;
    }
}

}  // namespace platform
