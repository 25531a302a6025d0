/*
 * Drives the software mixer by hand and compares the 16-bit stereo samples it returns. A test
 * creates a buffer from the mixer, fills its ring between Lock and Unlock, starts it with Play and
 * then pulls frames with Mix, which also moves the play cursor. No device or thread takes part, so
 * sample values and cursor positions can be checked exactly. Cursor positions count bytes, four to
 * a stereo 16-bit frame, while Mix counts frames.
 */
#include "platform/audio/audio_mixer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/audio/pcm_format.h"

namespace {

using platform::AudioBuffer;
using platform::AudioMixer;
using platform::PcmFormat;

const PcmFormat kStereo16 = platform::MakePcm16Format(2, 44100);

// Fills the whole ring through a lock with `value` in every sample.
void FillConstant(AudioBuffer& buffer, int16_t value) {
    // A lock of the full size from offset 0 doesn't cross the ring's end, so the first region
    // holds the whole ring and Unlock reports 0 bytes for the second.
    AudioBuffer::Regions regions = buffer.Lock(0, buffer.GetSize());
    std::vector<int16_t> samples(regions.firstBytes / 2, value);
    std::memcpy(regions.first, samples.data(), regions.firstBytes);
    buffer.Unlock(regions, regions.firstBytes, 0);
}

// Writes sample frames 0, 1, 2, ... (left = right = frame index) across the ring.
void FillRamp(AudioBuffer& buffer) {
    std::vector<int16_t> samples(buffer.GetSize() / 2);
    // Samples are interleaved, so i / 2 gives both sides of a frame the same number: samples 6 and
    // 7 both hold 3.
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(i / 2);
    AudioBuffer::Regions regions = buffer.Lock(0, buffer.GetSize());
    std::memcpy(regions.first, samples.data(), regions.firstBytes);
    buffer.Unlock(regions, regions.firstBytes, 0);
}

std::vector<int16_t> Mix(AudioMixer& mixer, uint32_t frames) {
    // The 123 is a marker: a test that expects 0 passes only if Mix wrote the silence itself.
    std::vector<int16_t> out(frames * 2, 123);
    mixer.Mix(out.data(), frames);
    return out;
}

TEST(AudioMixer, GainFollowsMillibels) {
    struct Case {
        int32_t millibel;
        int32_t appliedVolume;
        int16_t expected;
    };
    // The gain is 10^(millibel / 2000), so -2000 gives 0.1 and 16000 becomes 1600. Volumes are
    // held within -10000..0: -20000 reads back as -10000, and 500 as 0 with no boost. At -10000
    // the factor is 0.00001, which leaves 0.16 of a step and so 0.
    const Case cases[] = {
        {0, 0, 16000},       {-2000, -2000, 1600}, {-4000, -4000, 160},
        {-10000, -10000, 0}, {-20000, -10000, 0},  {500, 0, 16000},
    };
    for (const Case& c : cases) {
        AudioMixer mixer;
        auto buffer = mixer.CreateBuffer(kStereo16, 4000);
        FillConstant(*buffer, 16000);
        buffer->SetVolume(c.millibel);
        buffer->Play(true);
        EXPECT_EQ(buffer->GetVolume(), c.appliedVolume) << c.millibel;
        const std::vector<int16_t> out = Mix(mixer, 10);
        EXPECT_EQ(out[0], c.expected) << c.millibel;
        EXPECT_EQ(out[19], c.expected) << c.millibel;
    }
}

TEST(AudioMixer, SumsPlayingBuffersAndClips) {
    AudioMixer mixer;
    auto a = mixer.CreateBuffer(kStereo16, 4000);
    auto b = mixer.CreateBuffer(kStereo16, 4000);
    auto stopped = mixer.CreateBuffer(kStereo16, 4000);
    FillConstant(*a, 1000);
    FillConstant(*b, 2000);
    FillConstant(*stopped, 5000);
    a->Play(true);
    b->Play(true);
    // Index 3 is the right side of frame 1. The stopped buffer's 5000 must not be in the sum.
    EXPECT_EQ(Mix(mixer, 4)[3], 3000);

    // Both buffers are refilled while they play. The constant makes the cursor's place irrelevant,
    // and the sum of 60000 must stop at the 16-bit limit instead of wrapping to a negative value.
    FillConstant(*a, 30000);
    FillConstant(*b, 30000);
    EXPECT_EQ(Mix(mixer, 4)[0], 32767);
    FillConstant(*a, -30000);
    FillConstant(*b, -30000);
    EXPECT_EQ(Mix(mixer, 4)[0], -32768);

    b.reset();  // a destroyed buffer leaves the mix
    EXPECT_EQ(Mix(mixer, 4)[0], -30000);
}

TEST(AudioMixer, CursorAdvancesWrapsAndStops) {
    AudioMixer mixer;
    auto buffer = mixer.CreateBuffer(kStereo16, 400);  // 100 frames
    FillRamp(*buffer);
    buffer->Play(true);
    std::vector<int16_t> out = Mix(mixer, 60);
    EXPECT_EQ(out[2 * 59], 59);
    // 60 frames of 4 bytes.
    EXPECT_EQ(buffer->GetCurrentPosition(), 240u);
    out = Mix(mixer, 60);  // wraps: frames 60..99 then 0..19
    EXPECT_EQ(out[2 * 39], 99);
    EXPECT_EQ(out[2 * 40], 0);
    // 120 frames played in a ring of 100 leave the cursor on frame 20, which is byte 80.
    EXPECT_EQ(buffer->GetCurrentPosition(), 80u);

    buffer->Stop();  // keeps the position
    EXPECT_FALSE(buffer->IsPlaying());
    EXPECT_EQ(Mix(mixer, 5)[0], 0);
    buffer->Play(false);
    out = Mix(mixer, 100);  // frames 20..99, then silence once the end is reached
    EXPECT_EQ(out[0], 20);
    EXPECT_EQ(out[2 * 79], 99);
    EXPECT_EQ(out[2 * 80], 0);
    EXPECT_FALSE(buffer->IsPlaying());

    buffer->SetCurrentPosition(4 * 10 + 3);  // rounded down to a whole frame
    EXPECT_EQ(buffer->GetCurrentPosition(), 40u);
}

TEST(AudioMixer, LockWrapsIntoTwoRegionsAndKeepsUnwrittenBytes) {
    AudioMixer mixer;
    auto buffer = mixer.CreateBuffer(kStereo16, 400);
    FillConstant(*buffer, 7);
    // Bytes 392..407 of a 400-byte ring: 8 up to the end, then 8 more from the start.
    AudioBuffer::Regions regions = buffer->Lock(392, 16);
    ASSERT_EQ(regions.firstBytes, 8u);
    ASSERT_EQ(regions.secondBytes, 8u);
    ASSERT_NE(regions.second, nullptr);
    const int16_t tail[4] = {1, 1, 2, 2};
    const int16_t head[4] = {3, 3, 4, 4};
    std::memcpy(regions.first, tail, 8);
    std::memcpy(regions.second, head, 8);
    buffer->Unlock(regions, 8, 4);  // only the first frame of the second region lands

    // Playback starts at the locked offset, so the four frames mixed are the ring's last two
    // followed by its first two. Frame 1 still holds the old 7s because Unlock was given just 4
    // bytes for the second region.
    buffer->SetCurrentPosition(392);
    buffer->Play(true);
    const std::vector<int16_t> out = Mix(mixer, 4);
    const std::vector<int16_t> expected = {1, 1, 2, 2, 3, 3, 7, 7};
    EXPECT_EQ(out, expected);

    // A request longer than the ring is cut to its size: 350 bytes from offset 50 to the end and
    // 50 from the start.
    const AudioBuffer::Regions whole = buffer->Lock(50, 10000);
    EXPECT_EQ(whole.firstBytes + whole.secondBytes, 400u);
    buffer->Unlock(whole, 0, 0);
}

TEST(AudioMixer, UnderrunReplaysTheOldRingContent) {
    AudioMixer mixer;
    auto buffer = mixer.CreateBuffer(kStereo16, 400);
    FillRamp(*buffer);
    buffer->Play(true);
    // Exactly one trip round the ring, so the second Mix starts at frame 0 again with nothing new
    // written.
    Mix(mixer, 100);
    const std::vector<int16_t> again = Mix(mixer, 100);
    EXPECT_EQ(again[0], 0);
    EXPECT_EQ(again[2 * 99], 99);
    EXPECT_TRUE(buffer->IsPlaying());
}

TEST(AudioMixer, ConvertsMonoEightBitAndOtherRates) {
    AudioMixer mixer;
    PcmFormat format;
    format.channels = 1;
    format.bitsPerSample = 8;
    format.blockAlign = 1;
    format.samplesPerSec = 22050;
    format.avgBytesPerSec = 22050;
    auto buffer = mixer.CreateBuffer(format, 100);
    AudioBuffer::Regions regions = buffer->Lock(0, 100);
    EXPECT_EQ(regions.first[0], 0x80);  // an untouched 8-bit ring is silent
    // Eight-bit samples are unsigned around 0x80, so 0xC0 is 64 above the middle, and 64 * 256 =
    // 16384 in 16 bits. The constant level also keeps rate conversion from changing the value.
    std::memset(regions.first, 0xC0, 100);
    buffer->Unlock(regions, 100, 0);
    buffer->Play(true);
    const std::vector<int16_t> out = Mix(mixer, 40);
    EXPECT_EQ(out[0], 16384);
    EXPECT_EQ(out[1], 16384);
    // The right side of the last of 40 frames; a mono source feeds both sides.
    EXPECT_EQ(out[79], 16384);
    EXPECT_EQ(buffer->GetCurrentPosition(), 20u);  // half the output rate: half the frames
}

TEST(AudioMixer, RefusesFormatsItCannotPlay) {
    AudioMixer mixer;
    // Starting again from the good format before each change leaves one wrong field per case.
    PcmFormat bad = kStereo16;
    bad.bitsPerSample = 24;
    EXPECT_EQ(mixer.CreateBuffer(bad, 400), nullptr);
    bad = kStereo16;
    bad.samplesPerSec = 0;
    EXPECT_EQ(mixer.CreateBuffer(bad, 400), nullptr);
    bad = kStereo16;
    bad.blockAlign = 0;
    EXPECT_EQ(mixer.CreateBuffer(bad, 400), nullptr);
    // A size of 0 is no reason for refusal: the caller still gets a buffer object.
    EXPECT_NE(mixer.CreateBuffer(kStereo16, 0), nullptr);
}

}  // namespace
