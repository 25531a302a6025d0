/*
 * Plays a ring of PCM bytes by adding scaled samples into a float stereo accumulator. MixInto
 * holds the buffer's mutex and picks a direct path for 16-bit stereo at the output rate, or linear
 * interpolation for the rest; both move the same 32.32 frame position and clear the playing flag
 * at the end of a ring that does not loop. Writers work on a staging copy, which Unlock puts into
 * the ring under that mutex. The ring keeps its size after construction, so its size can be read
 * without locking.
 */
#include "platform/audio/audio_buffer.h"

#include <algorithm>
#include <cstring>

#include "platform/audio/audio_mixer.h"

namespace platform {
namespace {

constexpr uint64_t kOne = uint64_t{1} << 32;
// Both scales bring full-range samples to -1..1: -32768 and -128 each become -1.
constexpr float kScale16 = 1.0f / 32768.0f;
constexpr float kScale8 = 1.0f / 128.0f;
// Staging memory larger than this is given back after each unlock; the ring keeps the data.
constexpr size_t kKeptStaging = 64 * 1024;

// Sample values centred on 0: signed 16-bit as stored, unsigned 8-bit around its midpoint.
inline float Centered(int16_t sample) {
    return static_cast<float>(sample);
}
// 0 becomes -128, 128 becomes 0 and 255 becomes 127.
inline float Centered(uint8_t sample) {
    return static_cast<float>(static_cast<int>(sample) - 128);
}

// The fraction of a 32.32 position as a float in 0..1, from its top 24 bits (exact in a float,
// and converted as a signed integer, which is one instruction).
inline float Fraction(uint64_t position) {
    // The narrowing cast drops the whole frames. Half a frame, 0x80000000, gives 8388608, which is
    // 0.5 after scaling.
    const auto top = static_cast<int32_t>(static_cast<uint32_t>(position) >> 8);
    return static_cast<float>(top) * (1.0f / 16777216.0f);
}

// Adds frame `a` blended towards frame `b` by `t` into one stereo output frame; a mono frame
// goes to both sides.
template <int kChannels, class T>
inline void AddBlend(const T* a, const T* b, float t, float scale, float* out) {
    const float left = Centered(a[0]) + (Centered(b[0]) - Centered(a[0])) * t;
    if constexpr (kChannels == 1) {
        out[0] += left * scale;
        out[1] += left * scale;
    } else {
        const float right = Centered(a[1]) + (Centered(b[1]) - Centered(a[1])) * t;
        out[0] += left * scale;
        out[1] += right * scale;
    }
}

}  // namespace

// Linear interpolation between neighbouring frames at a fixed-point step. Most output frames
// have both neighbours inside the ring and take the loop without any end test; only the last
// frame of the ring blends with the first (looping) or with itself (not looping).
template <int kChannels, class T>
void AudioBuffer::MixLinear(const T* data, uint32_t total, float scale, ResampleRun& run) {
    // With no frames, total - 1 would wrap around and the modulo below would divide by zero.
    if (total == 0) return;
    const uint64_t end = uint64_t{total} << 32;
    const uint64_t lastFrame = uint64_t{total - 1} << 32;
    float* out = run.out;
    uint32_t left = run.frames;
    while (left > 0) {
        if (run.position < lastFrame) {
            // Output frames until the position reaches the last frame, rounded up. With 4 frames,
            // position 0.5 and step 1.5, that is 2.5 / 1.5, so 2: frames at 0.5 and 2.0 are mixed
            // and the position ends at 3.5. The step is at least 1, as playable formats have a
            // nonzero rate.
            const uint64_t reach = (lastFrame - run.position + run.step - 1) / run.step;
            const auto count = static_cast<uint32_t>(std::min<uint64_t>(reach, left));
            for (uint32_t i = 0; i < count; ++i) {
                const T* a = data + static_cast<size_t>(run.position >> 32) * kChannels;
                AddBlend<kChannels>(a, a + kChannels, Fraction(run.position), scale, out);
                out += 2;
                run.position += run.step;
            }
            left -= count;
        } else {
            const T* a = data + static_cast<size_t>(run.position >> 32) * kChannels;
            // The frame after this one would lie outside the ring, and AddBlend reads its second
            // frame even when the fraction is 0.
            AddBlend<kChannels>(a, run.looping ? data : a, Fraction(run.position), scale, out);
            out += 2;
            run.position += run.step;
            --left;
        }
        if (run.position >= end) {
            // The rest of the output keeps what other buffers added, and the next Play starts from
            // the beginning.
            if (!run.looping) {
                run.playing = false;
                run.position = 0;
                return;
            }
            // Keeps the overshoot so a loop stays in step: in a ring of 4 frames, 5.5 becomes 1.5.
            run.position %= end;
        }
    }
}

AudioBuffer::AudioBuffer(AudioMixer* mixer, const PcmFormat& format, uint32_t bytes)
    : m_mixer(mixer), m_format(format) {
    // Whole frames only: 10 bytes of 4-byte frames make a ring of 8. Silence is 0x80 for 8-bit
    // samples, as they are unsigned.
    const uint32_t frames = format.blockAlign ? bytes / format.blockAlign : 0;
    const bool silentIsMid = format.bitsPerSample == 8;
    m_ring.assign(static_cast<size_t>(frames) * format.blockAlign, silentIsMid ? 0x80 : 0);
}

AudioBuffer::~AudioBuffer() {
    // Forget waits for the mixer's list lock, which Mix holds throughout, so no mixing call still
    // uses this buffer once it returns.
    if (m_mixer) m_mixer->Forget(this);
}

void AudioBuffer::Play(bool looping) {
    std::lock_guard lock(m_mutex);
    // An empty ring must never count as playing: when looping, MixSameRateStereo16 would spin on
    // it without using up any frames.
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
    // Rounds down to a frame and wraps: in a ring of 100 four-byte frames, byte 410 is frame 102,
    // which becomes frame 2.
    const uint32_t frame = frames ? (bytes / m_format.blockAlign) % frames : 0;
    m_position = uint64_t{frame} << 32;
}

uint32_t AudioBuffer::GetCurrentPosition() const {
    std::lock_guard lock(m_mutex);
    return static_cast<uint32_t>(m_position >> 32) * m_format.blockAlign;
}

void AudioBuffer::SetVolume(int32_t millibel) {
    const int32_t clamped = std::clamp(millibel, kVolumeSilence, kVolumeFull);
    // Computed once per change and outside the lock, so the mixing thread neither repeats it nor
    // waits for it.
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
    // For a ring of 100 bytes, offset 90 and 30 bytes give a first region of 10 and a second of
    // 20. Both lie back to back in the staging memory, so they are valid only until Unlock or the
    // next Lock.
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
    // Larger counts are cut to the regions, so the copies stay inside the ring.
    firstWritten = std::min(firstWritten, regions.firstBytes);
    secondWritten = std::min(secondWritten, regions.secondBytes);
    {
        std::lock_guard lock(m_mutex);
        if (regions.first && firstWritten)
            std::memcpy(m_ring.data() + m_lockOffset, regions.first, firstWritten);
        if (regions.second && secondWritten)
            std::memcpy(m_ring.data(), regions.second, secondWritten);
    }
    // Swapping with an empty vector releases the memory, which clearing would keep.
    if (m_staging.capacity() > kKeptStaging) std::vector<uint8_t>().swap(m_staging);
}

void AudioBuffer::MixInto(float* out, uint32_t frames, uint32_t outRate) {
    std::lock_guard lock(m_mutex);
    if (!m_playing || outRate == 0) return;
    // Ring frames per output frame in 32.32: 22050 Hz into 44100 Hz gives half of kOne. Widening
    // first keeps the shift from overflowing.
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
        // Stops at the end of the output or of the ring, whichever is nearer. With 100 frames,
        // cursor 90 and 30 wanted, a looping buffer mixes 10, then 20, and ends at frame 20.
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
    // This path moves by whole frames, so the fraction is carried over unchanged.
    m_position = (uint64_t{frame} << 32) | (m_position & (kOne - 1));
}

void AudioBuffer::MixResampled(float* out, uint32_t frames, uint64_t step, float gain) {
    // Position and playing flag are bound by reference, so MixLinear updates the buffer itself,
    // under the lock MixInto holds.
    ResampleRun run{out, frames, step, m_position, m_playing, m_looping};
    const uint8_t* ring = m_ring.data();
    const uint32_t total = FrameCount();
    if (m_format.bitsPerSample == 16) {
        const auto* samples = reinterpret_cast<const int16_t*>(ring);
        if (m_format.channels == 2)
            MixLinear<2>(samples, total, gain * kScale16, run);
        else
            MixLinear<1>(samples, total, gain * kScale16, run);
    } else if (m_format.channels == 2) {
        MixLinear<2>(ring, total, gain * kScale8, run);
    } else {
        MixLinear<1>(ring, total, gain * kScale8, run);
    }
}

}  // namespace platform
