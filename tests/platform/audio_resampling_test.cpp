// The mixer's rate conversion against a plain reference: linear interpolation between
// neighbouring frames, worked out in double precision from the frame's exact position.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/audio/audio_mixer.h"
#include "platform/audio/pcm_format.h"

namespace {

using platform::AudioBuffer;
using platform::AudioMixer;
using platform::PcmFormat;

constexpr double kOutRate = AudioMixer::kRate;

struct Sound {
    PcmFormat format;
    bool looping;
    int32_t millibel;
    std::vector<double> values;  // per sample, centred on 0, in units of full scale

    uint32_t Frames() const { return static_cast<uint32_t>(values.size() / format.channels); }
    double Value(uint32_t frame, int side) const {
        return values[static_cast<size_t>(frame) * format.channels +
                      (format.channels == 2 ? side : 0)];
    }
};

PcmFormat Format(uint16_t channels, uint16_t bits, uint32_t rate) {
    PcmFormat format = platform::MakePcm16Format(channels, rate);
    format.bitsPerSample = bits;
    format.blockAlign = static_cast<uint16_t>(channels * bits / 8);
    format.avgBytesPerSec = rate * format.blockAlign;
    return format;
}

// Pseudo-random samples across most of the range (kept below full scale so one sound never
// clips), written into the buffer's ring as raw bytes.
Sound MakeSound(const PcmFormat& format, uint32_t frames, bool looping, int32_t millibel,
                uint32_t seed) {
    Sound sound{format, looping, millibel, {}};
    const size_t count = static_cast<size_t>(frames) * format.channels;
    for (size_t i = 0; i < count; ++i) {
        seed = seed * 214013u + 2531011u;
        const int raw = static_cast<int>((seed >> 8) % 50001) - 25000;  // -25000..25000
        if (format.bitsPerSample == 16)
            sound.values.push_back(raw / 32768.0);
        else
            sound.values.push_back((raw / 200) / 128.0);  // -125..125 around the midpoint
    }
    return sound;
}

std::unique_ptr<AudioBuffer> Load(AudioMixer& mixer, const Sound& sound) {
    auto buffer = mixer.CreateBuffer(sound.format, sound.Frames() * sound.format.blockAlign);
    AudioBuffer::Regions regions = buffer->Lock(0, buffer->GetSize());
    for (size_t i = 0; i < sound.values.size(); ++i) {
        if (sound.format.bitsPerSample == 16) {
            const auto s = static_cast<int16_t>(std::lround(sound.values[i] * 32768.0));
            std::memcpy(regions.first + 2 * i, &s, 2);
        } else {
            regions.first[i] = static_cast<uint8_t>(std::lround(sound.values[i] * 128.0) + 128);
        }
    }
    buffer->Unlock(regions, regions.firstBytes, 0);
    buffer->SetVolume(sound.millibel);
    buffer->Play(sound.looping);
    return buffer;
}

// Output frame i of the sound alone, left or right, in units of full scale.
double Reference(const Sound& sound, uint64_t i, int side) {
    const uint32_t total = sound.Frames();
    double position = static_cast<double>(i) * sound.format.samplesPerSec / kOutRate;
    if (position >= total) {
        if (!sound.looping) return 0.0;
        position = std::fmod(position, total);
    }
    const auto frame = static_cast<uint32_t>(position);
    const double t = position - frame;
    const uint32_t next = frame + 1 < total ? frame + 1 : (sound.looping ? 0 : frame);
    const double a = sound.Value(frame, side);
    const double b = sound.Value(next, side);
    return (a + (b - a) * t) * std::pow(10.0, sound.millibel / 2000.0);
}

// Mixes `frames` in uneven pieces (state carries across calls) and checks every sample
// against the sum of the references, to within one step of the 16-bit output.
void ExpectMatchesReference(const std::vector<Sound>& sounds, uint32_t frames,
                            const std::string& name) {
    AudioMixer mixer;
    std::vector<std::unique_ptr<AudioBuffer>> buffers;
    for (const Sound& sound : sounds) buffers.push_back(Load(mixer, sound));
    std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
    for (uint32_t done = 0; done < frames;) {
        const uint32_t piece = std::min<uint32_t>(777, frames - done);
        mixer.Mix(out.data() + 2 * done, piece);
        done += piece;
    }
    int mismatches = 0;
    for (uint32_t i = 0; i < frames && mismatches < 5; ++i) {
        for (int side = 0; side < 2; ++side) {
            double expected = 0.0;
            for (const Sound& sound : sounds) expected += Reference(sound, i, side);
            expected = std::clamp(expected * 32768.0, -32768.0, 32767.0);
            const int got = out[2 * i + side];
            if (std::abs(got - expected) > 1.0) {
                ADD_FAILURE() << name << ": frame " << i << " side " << side << " got " << got
                              << ", reference " << expected;
                ++mismatches;
            }
        }
    }
}

TEST(AudioResampling, EveryPlayableFormatMatchesLinearInterpolation) {
    struct Case {
        const char* name;
        PcmFormat format;
        bool looping;
        uint32_t ringFrames;
        uint32_t mixFrames;
    };
    const Case cases[] = {
        // The sample game's effects, looping across the ring's end several times.
        {"mono16 22050 loop", Format(1, 16, 22050), true, 3001, 20000},
        {"mono16 22050 once", Format(1, 16, 22050), false, 3001, 8000},
        {"stereo16 22050 loop", Format(2, 16, 22050), true, 2000, 9000},
        {"mono8 11025 loop", Format(1, 8, 11025), true, 1500, 9000},
        {"stereo8 48000 once", Format(2, 8, 48000), false, 2500, 4000},
        {"mono16 32000 loop", Format(1, 16, 32000), true, 997, 9000},
        {"stereo16 8000 loop", Format(2, 16, 8000), true, 50, 3000},
    };
    uint32_t seed = 1;
    for (const Case& c : cases) {
        const Sound sound = MakeSound(c.format, c.ringFrames, c.looping, -300, seed++);
        ExpectMatchesReference({sound}, c.mixFrames, c.name);
    }
}

TEST(AudioResampling, GameEffectsMixedOverMusicMatchTheReferenceSum) {
    // Quiet enough together that the sum never clips.
    std::vector<Sound> sounds = {
        MakeSound(Format(2, 16, 44100), 6000, true, -1000, 11),
        MakeSound(Format(2, 16, 44100), 6000, true, -2000, 12),
    };
    for (uint32_t i = 0; i < 4; ++i)
        sounds.push_back(MakeSound(Format(1, 16, 22050), 1000 + 311 * i, i % 2 == 0, -1600, 20 + i));
    ExpectMatchesReference(sounds, 12000, "effects over music");
}

TEST(AudioResampling, ASoundThatIsNotLoopedStopsAtItsEndAndRewinds) {
    AudioMixer mixer;
    const Sound sound = MakeSound(Format(1, 16, 22050), 100, false, 0, 5);
    auto buffer = Load(mixer, sound);
    std::vector<int16_t> out(2 * 400);
    mixer.Mix(out.data(), 400);  // 200 source frames' worth: twice the sound
    EXPECT_FALSE(buffer->IsPlaying());
    EXPECT_EQ(buffer->GetCurrentPosition(), 0u);
    for (size_t i = 2 * 200; i < out.size(); ++i) ASSERT_EQ(out[i], 0) << i;
}

}  // namespace
