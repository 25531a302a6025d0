/*
 * Drives one streaming sound channel against a device whose backend mixes nothing until a test
 * pulls frames, so sound time moves in exact steps. A channel takes a ring buffer from the device,
 * fills it from a fake decoder on Start and refills it in Advance. The fixture's Tick pulls output
 * first and then advances the channel under the device lock. Tests read the result in the pulled
 * samples, in the buffer's volume and position, or in the channel's state. The last test swaps the
 * hand-driven tick for the device's own thread and checks that it holds the same lock.
 */
#include "sound/sound_channel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "fake_decoder.h"
#include "platform/audio/audio_buffer.h"
#include "platform/audio/manual_backend.h"
#include "sound/sound_device.h"

namespace {

// 44100 / 5 = 8820 frames, which matches the default dt of Tick: the buffer's position and the
// channel's clock then move by the same 0.2 s.
constexpr uint32_t kTickFrames = 44100 / 5;  // 200 ms of output

class SoundChannelTest : public testing::Test {
protected:
    // Plays 200 ms through the manual backend, then runs the streaming tick on the channel.
    std::vector<int16_t> Tick(cSoundChannel& channel, float dt = 0.2f) {
        // Pulling comes first so that Advance finds the play position already moved past these
        // frames, with room in the ring to refill.
        std::vector<int16_t> out = device.GetAudio().GetManualBackend()->Pull(kTickFrames);
        std::lock_guard lock(device.GetLock());
        channel.Advance(dt);
        return out;
    }

    // Belongs to the fixture, so each test starts with a full pool, and channels made inside a
    // test body are destroyed before the device they borrow from.
    cSoundDevice device{"manual"};
};

TEST_F(SoundChannelTest, VolumeCurveInHundredthsOfADecibel) {
    // From 0.04 upward the curve is a straight line, -5000 * (1 - volume): 0.25 gives -3750 and
    // 0.04 gives -4800. At 0.02 the line would give -4900, but the result is already the floor of
    // -10000, so there is a jump to silence between these two. Volumes outside 0 to 1 give the
    // same as the nearest end.
    const struct {
        float volume;
        int32_t millibel;
    } cases[] = {{1.0f, 0},       {0.5f, -2500},  {0.25f, -3750}, {0.04f, -4800},
                 {0.02f, -10000}, {0.0f, -10000}, {1.5f, 0},      {-1.0f, -10000}};
    for (const auto& c : cases)
        EXPECT_EQ(cSoundChannel::VolumeToMillibel(c.volume), c.millibel) << c.volume;
}

TEST_F(SoundChannelTest, OneSecondEffectPlaysOnceThenFinishesWithSilenceBehind) {
    FakeDecoder decoder = FakeDecoder::Stereo(44100);
    cSoundChannel channel(device, nullptr, &decoder);
    ASSERT_TRUE(channel.HasBuffer());
    channel.Start(false);
    EXPECT_EQ(channel.GetState(), cSoundChannel::kPlaying);
    EXPECT_TRUE(channel.IsPlaying());

    std::vector<int16_t> heard;
    int ticks = 0;
    // The cap of 20 ticks makes a channel that never finishes fail the count below instead of
    // hanging the run.
    while (!channel.IsFinished() && ticks < 20) {
        const std::vector<int16_t> out = Tick(channel);
        heard.insert(heard.end(), out.begin(), out.end());
        ++ticks;
    }
    EXPECT_EQ(ticks, 5);  // 5 x 200 ms = the sound's 176400 bytes
    ASSERT_EQ(heard.size(), 44100u * 2);
    // The decoder counts 1 to 1000 on the left and the negative on the right, then starts over.
    // Frames 999 and 1000 straddle that wrap (1000, then 1), and the last frame, 44099, must hold
    // 100. A skipped or doubled block would shift these values.
    for (uint32_t frame : {0u, 1u, 999u, 1000u, 44099u}) {
        EXPECT_EQ(heard[frame * 2], static_cast<int16_t>(frame % 1000 + 1)) << frame;
        EXPECT_EQ(heard[frame * 2 + 1], -static_cast<int16_t>(frame % 1000 + 1)) << frame;
    }
    EXPECT_FALSE(channel.GetBuffer()->IsPlaying());
    const std::vector<int16_t> after = device.GetAudio().GetManualBackend()->Pull(100);
    EXPECT_EQ(after, std::vector<int16_t>(200, 0));
}

TEST_F(SoundChannelTest, TruncatedOrEmptyDataStillEnds) {
    FakeDecoder truncated = FakeDecoder::Stereo(4410);
    truncated.Announce(176400 * 10);  // claims ten seconds, yields a tenth of one
    cSoundChannel channel(device, nullptr, &truncated);
    channel.Start(false);
    int ticks = 0;
    // 30 ticks cover 6 s, less than the ten announced, so the channel can only pass by noticing
    // that the data ran out, not by playing up to the announced size.
    while (!channel.IsFinished() && ticks < 30) {
        Tick(channel);
        ++ticks;
    }
    EXPECT_TRUE(channel.IsFinished());

    FakeDecoder empty(platform::MakePcm16Format(2, 44100), {});
    cSoundChannel silent(device, nullptr, &empty);
    silent.Start(false);
    // With no data at all, Start itself ends the channel; no tick is needed.
    EXPECT_TRUE(silent.IsFinished());
    EXPECT_FALSE(silent.GetBuffer()->IsPlaying());
}

TEST_F(SoundChannelTest, PoolLendsFortyStereoBuffersAndTakesThemBack) {
    FakeDecoder decoder = FakeDecoder::Stereo(100);
    std::vector<std::unique_ptr<cSoundChannel>> channels;
    for (int i = 0; i < cSoundDevice::kPoolSize; ++i) {
        channels.push_back(std::make_unique<cSoundChannel>(device, nullptr, &decoder));
        ASSERT_TRUE(channels.back()->HasBuffer()) << i;
        // 176400 bytes are one second of 16-bit stereo at 44100 Hz (44100 * 4), so a pool buffer
        // holds three seconds whatever the length of the sound, here 100 frames.
        EXPECT_EQ(channels.back()->GetBuffer()->GetSize(), 3u * 176400);
    }
    // An empty pool does not make construction fail: the channel exists without a buffer, so
    // callers have to ask HasBuffer.
    cSoundChannel extra(device, nullptr, &decoder);
    EXPECT_FALSE(extra.HasBuffer());
    // Destroying a channel returns its buffer, and the next channel takes that one, which leaves
    // the pool at zero again.
    channels[7].reset();
    cSoundChannel next(device, nullptr, &decoder);
    EXPECT_TRUE(next.HasBuffer());
    EXPECT_EQ(device.FreePoolBuffers(), 0);
}

TEST_F(SoundChannelTest, OtherFormatsGetABufferOfTheirOwn) {
    const struct {
        uint16_t channels, bits;
        uint32_t rate;
    } formats[] = {{1, 16, 44100}, {1, 8, 22050}, {2, 16, 22050}, {2, 8, 44100}};
    for (const auto& f : formats) {
        platform::PcmFormat format = platform::MakePcm16Format(f.channels, f.rate);
        format.bitsPerSample = f.bits;
        // Must agree with the changed bit depth, since the ring is sized from it: mono 8-bit at
        // 22050 Hz has 1 byte per frame and gets 3 * 22050 = 66150 bytes.
        format.blockAlign = static_cast<uint16_t>(f.channels * f.bits / 8);
        format.avgBytesPerSec = 999999999;  // not trusted for the ring's size
        FakeDecoder decoder(format, std::vector<uint8_t>(64, 0x80));
        {
            cSoundChannel channel(device, nullptr, &decoder);
            ASSERT_TRUE(channel.HasBuffer());
            EXPECT_EQ(channel.GetBuffer()->GetSize(), 3u * f.rate * format.blockAlign);
            EXPECT_EQ(device.FreePoolBuffers(), cSoundDevice::kPoolSize);
        }
        // The private buffer must not end up in the pool when its channel dies, or the pool would
        // grow beyond its size.
        EXPECT_EQ(device.FreePoolBuffers(), cSoundDevice::kPoolSize);
    }
}

TEST_F(SoundChannelTest, EightBitSilenceIsTheMidpoint) {
    platform::PcmFormat format = platform::MakePcm16Format(1, 22050);
    format.bitsPerSample = 8;
    format.blockAlign = 1;
    FakeDecoder decoder(format, std::vector<uint8_t>(100, 0xC0));
    cSoundChannel channel(device, nullptr, &decoder);
    channel.Start(false);
    platform::AudioBuffer* buffer = channel.GetBuffer();
    // Locking the whole ring from offset 0 gives direct access to its bytes: the 100 data bytes
    // come first, and the rest must have been filled with 0x80, the zero level of unsigned 8-bit
    // sound.
    const platform::AudioBuffer::Regions ring = buffer->Lock(0, buffer->GetSize());
    EXPECT_EQ(ring.first[99], 0xC0);
    EXPECT_EQ(ring.first[100], 0x80);
    EXPECT_EQ(ring.first[ring.firstBytes - 1], 0x80);
    buffer->Unlock(ring, 0, 0);
}

TEST_F(SoundChannelTest, LoopingFadeInRisesFromSilenceToTheStoredVolume) {
    FakeDecoder decoder = FakeDecoder::Stereo(44100);
    cSoundChannel channel(device, nullptr, &decoder);
    channel.SetLoop(true);
    channel.SetBaseVolume(0.8f);
    channel.Start(true);
    EXPECT_EQ(channel.GetState(), cSoundChannel::kFadingIn);
    EXPECT_EQ(channel.GetBuffer()->GetVolume(), -10000);
    float elapsed = 0.0f;
    // Eleven steps of 0.1 s make up the 1.1 s fade. The volume grows in a straight line towards
    // the base volume: after five steps it is 0.5 * 0.8 / 1.1, about 0.36. Each step still pulls
    // 200 ms of output, which shows that the fade follows dt and not the sound played.
    for (int i = 0; i < 11; ++i) {
        Tick(channel, 0.1f);
        elapsed += 0.1f;
        const float expected = std::clamp(elapsed * 0.8f / 1.1f, 0.0f, 1.0f);
        EXPECT_EQ(channel.GetBuffer()->GetVolume(), cSoundChannel::VolumeToMillibel(expected)) << i;
    }
    EXPECT_EQ(channel.GetState(), cSoundChannel::kPlaying);
    EXPECT_EQ(channel.GetBuffer()->GetVolume(), cSoundChannel::VolumeToMillibel(0.8f));
    for (int i = 0; i < 20; ++i) Tick(channel);  // a loop never ends by itself
    EXPECT_TRUE(channel.IsPlaying());
}

TEST_F(SoundChannelTest, FadeCurveIsHeardInTheMixedSamples) {
    platform::PcmFormat format = platform::MakePcm16Format(2, 44100);
    std::vector<uint8_t> data(44100 * 4);
    // A constant sample makes the output depend on the gain alone, wherever in the loop the mixer
    // happens to read.
    for (size_t i = 0; i < data.size(); i += 2) {
        const int16_t sample = 10000;
        std::memcpy(&data[i], &sample, 2);
    }
    FakeDecoder decoder(format, std::move(data));
    cSoundChannel channel(device, nullptr, &decoder);
    channel.SetLoop(true);
    channel.Start(true);
    auto* manual = device.GetAudio().GetManualBackend();
    EXPECT_EQ(manual->Pull(4)[0], 0);  // a fade-in starts from silence
    for (int tick = 1; tick <= 11; ++tick) {
        {
            // Calls Advance directly because Tick would also pull 200 ms; here a few frames per
            // step are enough to hear the new gain.
            std::lock_guard lock(device.GetLock());
            channel.Advance(0.1f);
        }
        const float volume = std::min(1.0f, tick * 0.1f / 1.1f);
        const float gain = platform::MillibelToGain(cSoundChannel::VolumeToMillibel(volume));
        const std::vector<int16_t> out = manual->Pull(4);
        // The tolerance of 1 allows for rounding in the mixer. Samples 0 and 7 are the left of the
        // first frame and the right of the last one, so both sides and the whole pull carry the
        // same gain.
        EXPECT_NEAR(out[0], 10000 * gain, 1.0) << tick;
        EXPECT_NEAR(out[7], 10000 * gain, 1.0) << tick;
    }
    EXPECT_EQ(manual->Pull(4)[0], 10000);
}

TEST_F(SoundChannelTest, FadeOutLowersTheVolumeAndFinishes) {
    FakeDecoder decoder = FakeDecoder::Stereo(44100);
    cSoundChannel channel(device, nullptr, &decoder);
    channel.SetLoop(true);
    channel.Start(false);
    channel.FadeOut(1.0f);
    Tick(channel, 0.5f);
    // Half of a one-second fade leaves volume 0.5, which the curve turns into -2500.
    EXPECT_EQ(channel.GetBuffer()->GetVolume(), -2500);
    Tick(channel, 0.5f);
    EXPECT_TRUE(channel.IsFinished());
    EXPECT_FALSE(channel.GetBuffer()->IsPlaying());

    cSoundChannel other(device, nullptr, &decoder);
    other.SetLoop(true);
    other.Start(false);
    // A fade of zero length finishes and stops the buffer inside the call, without waiting for a
    // tick.
    other.FadeOut(0.0f);
    EXPECT_TRUE(other.IsFinished());
    EXPECT_FALSE(other.GetBuffer()->IsPlaying());
}

TEST_F(SoundChannelTest, HaltAndResumeKeepThePositionButNeverRestartAFinishedChannel) {
    FakeDecoder decoder = FakeDecoder::Stereo(44100);
    cSoundChannel channel(device, nullptr, &decoder);
    channel.SetLoop(true);
    channel.Start(false);
    Tick(channel);
    const uint32_t position = channel.GetBuffer()->GetCurrentPosition();
    channel.Halt();
    EXPECT_FALSE(channel.GetBuffer()->IsPlaying());
    // Output is still pulled while halted, so an unchanged position proves that the buffer itself
    // stands still.
    Tick(channel);
    EXPECT_EQ(channel.GetBuffer()->GetCurrentPosition(), position);
    channel.Resume();
    EXPECT_TRUE(channel.IsPlaying());

    channel.Halt();
    channel.FadeOut(0.1f);
    Tick(channel, 0.1f);  // the fade ends while halted
    EXPECT_TRUE(channel.IsFinished());
    channel.Resume();
    EXPECT_FALSE(channel.GetBuffer()->IsPlaying());
}

TEST_F(SoundChannelTest, UpdateFinishesAChannelWhoseBufferStopped) {
    FakeDecoder decoder = FakeDecoder::Stereo(44100);
    cSoundChannel channel(device, nullptr, &decoder);
    channel.Start(false);
    channel.Update(0.016f);
    EXPECT_EQ(channel.GetState(), cSoundChannel::kPlaying);
    // Stops the buffer behind the channel's back; the channel keeps its state until the next
    // Update compares the two.
    channel.GetBuffer()->Stop();
    channel.Update(0.016f);
    EXPECT_TRUE(channel.IsFinished());
}

}  // namespace

namespace {

TEST(SoundDevice, StreamingThreadTicksUnderTheLockUntilStopped) {
    cSoundDevice device("manual");
    std::atomic<int> ticks{0};
    std::atomic<bool> locked{true};
    device.SetTick([&](bool) {
        // The tick runs with the device lock held: another thread cannot take it now.
        std::thread probe([&] {
            // The attempt has to come from a second thread, since a try by the thread that already
            // holds the lock would prove nothing. On success the lock is given back at once.
            if (device.GetLock().try_lock()) {
                locked = false;
                device.GetLock().unlock();
            }
        });
        // Joining inside the tick keeps the probe within the time the lock is held.
        probe.join();
        ++ticks;
    });
    device.Resume();
    // Waits up to 500 * 10 ms = 5 s for two ticks and leaves as soon as they have happened.
    for (int i = 0; i < 500 && ticks < 2; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The tick captures ticks and locked by reference, and both are destroyed before the device,
    // so the thread has to be stopped before the test returns.
    device.StopThread();
    EXPECT_GE(ticks, 2);
    EXPECT_TRUE(locked);
}

}  // namespace
