/*
 * Checks how the sound manager owns and steers its channels: music that cross-fades, effects that
 * belong to their callers, volumes bound to the configuration, and halting with the window. Time
 * comes from a variable the tests move by hand, and output from a backend that mixes on request.
 * Tick moves the fades on by the clock's change, while Update afterwards removes finished music
 * from the list. A pointer to a music channel is therefore good until the Update that follows its
 * end.
 */
#include "sound/sound_manager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "core/config.h"
#include "fake_decoder.h"
#include "manual_sound_manager.h"
#include "platform/audio/audio_buffer.h"
#include "platform/audio/manual_backend.h"

namespace {

class SoundManagerTest : public testing::Test {
protected:
    void SetUp() override {
        // The manager reads its time through this function, so it sees time pass only when a test
        // changes now.
        manager = CreateManualSoundManager([this] { return now; });
    }
    // Deleting null does nothing, which lets a test destroy the manager itself and clear the
    // pointer.
    void TearDown() override { delete manager; }

    void Tick(double dt) {
        // The clock moves before the call because the manager takes its step from the difference
        // to the last reading.
        now += dt;
        manager->Tick();
    }
    std::vector<int16_t> Pull(uint32_t frames) {
        return manager->GetDevice().GetAudio().GetManualBackend()->Pull(frames);
    }
    // Channels are listed in the order they were started, the oldest at 0. The index is not
    // checked and must be below the list's size.
    cSoundChannel* Music(size_t index) {
        auto it = manager->GetMusicChannels().begin();
        std::advance(it, index);
        return *it;
    }
    static int32_t Volume(cSoundChannel* channel) { return channel->GetBuffer()->GetVolume(); }

    cSoundManager* manager = nullptr;
    double now = 100.0;
    // The decoders are fixture members so that they outlive the channels reading from them, which
    // go with the manager in TearDown.
    FakeDecoder trackA = FakeDecoder::Stereo(44100);
    FakeDecoder trackB = FakeDecoder::Stereo(44100);
};

TEST_F(SoundManagerTest, MusicCrossFadesAndTheSameTrackIsLeftAlone) {
    manager->PlayMusicDecoder(&trackA);
    ASSERT_EQ(manager->GetMusicChannels().size(), 1u);
    cSoundChannel* a = Music(0);
    EXPECT_EQ(a->GetState(), cSoundChannel::kFadingIn);
    EXPECT_EQ(Volume(a), -10000);
    manager->PlayMusicDecoder(&trackA);  // still fading in: the same track, left alone
    EXPECT_EQ(manager->GetMusicChannels().size(), 1u);
    for (int i = 0; i < 11; ++i) Tick(0.1);
    EXPECT_EQ(a->GetState(), cSoundChannel::kPlaying);
    EXPECT_EQ(Volume(a), 0);
    manager->PlayMusicDecoder(&trackA);
    EXPECT_EQ(manager->GetMusicChannels().size(), 1u);

    manager->PlayMusicDecoder(&trackB);
    ASSERT_EQ(manager->GetMusicChannels().size(), 2u);
    cSoundChannel* b = Music(1);
    EXPECT_EQ(a->GetState(), cSoundChannel::kFadingOut);
    EXPECT_EQ(b->GetState(), cSoundChannel::kFadingIn);
    for (int i = 0; i < 5; ++i) Tick(0.1);
    // Half way (0.5 of 1.1 s): the old track at 6/11, the new one at 5/11.
    EXPECT_EQ(Volume(a), cSoundChannel::VolumeToMillibel(0.6f / 1.1f));
    EXPECT_EQ(Volume(b), cSoundChannel::VolumeToMillibel(0.5f / 1.1f));
    // Six more steps complete the 1.1 s for both fades.
    for (int i = 0; i < 6; ++i) Tick(0.1);
    EXPECT_TRUE(a->IsFinished());
    EXPECT_EQ(b->GetState(), cSoundChannel::kPlaying);
    // The finished channel stays listed until this call deletes it; from here on a must not be
    // used.
    manager->Update(0.016f);
    ASSERT_EQ(manager->GetMusicChannels().size(), 1u);
    EXPECT_EQ(Music(0), b);
    // One buffer is still out, the one b plays from.
    EXPECT_EQ(manager->GetDevice().FreePoolBuffers(), cSoundDevice::kPoolSize - 1);
}

TEST_F(SoundManagerTest, FadeOutMusicAsksOnlyTheNewestAndKeepsRunningFades) {
    manager->FadeOutMusic();  // no music: nothing happens
    manager->PlayMusicDecoder(&trackA);
    for (int i = 0; i < 11; ++i) Tick(0.1);
    manager->PlayMusicDecoder(&trackB);
    for (int i = 0; i < 5; ++i) Tick(0.1);
    cSoundChannel* a = Music(0);
    cSoundChannel* b = Music(1);
    manager->FadeOutMusic();
    EXPECT_EQ(b->GetState(), cSoundChannel::kFadingOut);
    manager->PlayMusicDecoder(&trackA);  // a third channel must not restart a's fade
    Tick(0.1);
    // The fade of a has now run for 0.6 of 1.1 s, which leaves 5/11. Neither FadeOutMusic nor the
    // third track may have started it afresh.
    EXPECT_EQ(Volume(a), cSoundChannel::VolumeToMillibel(0.5f / 1.1f));
}

TEST_F(SoundManagerTest, TickAdvancesByAtMostATenthOfASecond) {
    manager->PlayMusicDecoder(&trackA);
    Tick(5.0);
    // The 5 s step counts as 0.1 s, so the fade-in is at 1/11 and not at its end. A long stall
    // thus cannot skip a fade.
    EXPECT_EQ(Volume(Music(0)), cSoundChannel::VolumeToMillibel(0.1f / 1.1f));
    Tick(-3.0);  // a clock that goes back advances nothing
    EXPECT_EQ(Volume(Music(0)), cSoundChannel::VolumeToMillibel(0.1f / 1.1f));
}

TEST_F(SoundManagerTest, VolumesApplyAtOnceInWholePercent) {
    manager->PlayMusicDecoder(&trackA);
    for (int i = 0; i < 11; ++i) Tick(0.1);
    cSoundChannel* effect = manager->CreateChannel(nullptr, &trackB, false);
    ASSERT_NE(effect, nullptr);
    manager->SetMusicVolume(0.5f);
    EXPECT_EQ(Volume(Music(0)), -2500);
    EXPECT_EQ(Volume(effect), 0);
    // Puts in a value the manager would never pick for 0.5, so that a repeated application would
    // show as -2500.
    Music(0)->GetBuffer()->SetVolume(-100);
    manager->SetMusicVolume(0.5f);  // unchanged value: nothing applied
    EXPECT_EQ(Volume(Music(0)), -100);

    manager->SetSoundVolume(0.567f);
    // 0.567 is cut down to 56 percent, not rounded up to 57.
    EXPECT_FLOAT_EQ(manager->GetSoundVolume(), 0.56f);
    EXPECT_FLOAT_EQ(effect->GetVolume(), 0.56f);
    manager->SetSoundVolume(7.0f);  // out of range: clamped
    EXPECT_FLOAT_EQ(effect->GetVolume(), 1.0f);
    // A channel made later starts with the current sound volume.
    EXPECT_EQ(manager->CreateChannel(nullptr, &trackA, false)->GetVolume(), 1.0f);
}

TEST_F(SoundManagerTest, VolumeKeysAreSavedAndBoundLive) {
    cConfig* config = cConfig::Instance();
    const auto& saved = config->GetSavedKeys();
    const auto music = std::find(saved.begin(), saved.end(), "music_volume");
    ASSERT_NE(music, saved.end());
    // Makes sure there is an entry after music_volume before the next line reads it; the two keys
    // have to be saved side by side in this order.
    ASSERT_NE(music + 1, saved.end());
    EXPECT_EQ(*(music + 1), "sound_volume");

    manager->PlayMusicDecoder(&trackA);
    for (int i = 0; i < 11; ++i) Tick(0.1);
    // Setting the key changes the channels at once, without a call to the manager. The other
    // direction works too: SetSoundVolume below shows up in the key as text with six decimals.
    config->SetValue("music_volume", "0.5");
    EXPECT_EQ(Volume(Music(0)), -2500);
    EXPECT_FLOAT_EQ(manager->GetMusicVolume(), 0.5f);
    manager->SetSoundVolume(0.25f);
    EXPECT_EQ(config->GetValue("sound_volume"), "0.250000");
    config->SetValue("sound_volume", "loud");  // not a number: atof gives 0
    EXPECT_FLOAT_EQ(manager->GetSoundVolume(), 0.0f);

    delete manager;
    manager = nullptr;
    // The keys outlive the manager as text, ready to be saved.
    EXPECT_EQ(config->GetValue("music_volume"), "0.500000");
    // With the manager gone the key is plain text again: it keeps "0.75" as written and is not
    // turned into "0.750000" through a bound variable.
    config->SetValue("music_volume", "0.75");
    EXPECT_EQ(config->GetValue("music_volume"), "0.75");
}

TEST_F(SoundManagerTest, StartsWithTheConfiguredVolumes) {
    // Replaces the manager from SetUp; the old one goes first, and TearDown deletes the new one.
    delete manager;
    manager = CreateManualSoundManager([this] { return now; }, "0.567");
    EXPECT_FLOAT_EQ(manager->GetMusicVolume(), 0.56f);
    EXPECT_FLOAT_EQ(manager->GetSoundVolume(), 1.0f);
}

TEST_F(SoundManagerTest, InactiveWindowHaltsEveryBufferAndResumesWhereItWas) {
    manager->PlayMusicDecoder(&trackA);
    cSoundChannel* effect = manager->CreateChannel(nullptr, &trackB, false);
    effect->SetLoop(true);
    effect->Start(false);
    Pull(1000);
    manager->OnActivate(false);
    EXPECT_FALSE(Music(0)->GetBuffer()->IsPlaying());
    EXPECT_FALSE(effect->GetBuffer()->IsPlaying());
    Pull(1000);
    // 1000 frames of 4 bytes were played before the halt, and the 1000 pulled during it add
    // nothing.
    EXPECT_EQ(effect->GetBuffer()->GetCurrentPosition(), 4000u);
    manager->PlayMusicDecoder(&trackA);  // while halted: not started a second time
    EXPECT_EQ(manager->GetMusicChannels().size(), 1u);
    manager->OnActivate(true);
    EXPECT_TRUE(Music(0)->GetBuffer()->IsPlaying());
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_EQ(effect->GetBuffer()->GetCurrentPosition(), 4000u);
}

TEST_F(SoundManagerTest, ChannelsWithoutDecoderOrBufferAreNotMade) {
    EXPECT_EQ(manager->CreateChannel(nullptr, nullptr, false), nullptr);
    std::vector<cSoundChannel*> effects;
    // Forty effects use up the pool, after which both another effect and new music are refused
    // without leaving an entry in a list.
    for (int i = 0; i < cSoundDevice::kPoolSize; ++i)
        effects.push_back(manager->CreateChannel(nullptr, &trackA, false));
    EXPECT_EQ(manager->CreateChannel(nullptr, &trackA, false), nullptr);
    EXPECT_EQ(manager->GetEffectChannels().size(), 40u);
    manager->PlayMusicDecoder(&trackB);  // no buffer: no music either
    EXPECT_TRUE(manager->GetMusicChannels().empty());
    // Gives one buffer back, which is enough for the music to start.
    manager->DeleteChannel(effects[3]);
    EXPECT_EQ(manager->GetEffectChannels().size(), 39u);
    manager->PlayMusicDecoder(&trackB);
    EXPECT_EQ(manager->GetMusicChannels().size(), 1u);
}

TEST_F(SoundManagerTest, FinishedEffectsStayUntilTheirOwnerDeletesThem) {
    FakeDecoder click = FakeDecoder::Stereo(441);
    cSoundChannel* effect = manager->CreateChannel(nullptr, &click, false);
    effect->Start(false);
    for (int i = 0; i < 3; ++i) {
        Pull(8820);
        Tick(0.2);
    }
    // Update sweeps finished music but leaves effects alone, since their owners still hold the
    // pointers.
    manager->Update(0.016f);
    EXPECT_TRUE(effect->IsFinished());
    EXPECT_EQ(manager->GetEffectChannels().size(), 1u);
    manager->PlayMusicDecoder(&trackA);
    manager->DeleteChannel(Music(0));  // music is not deleted this way
    EXPECT_EQ(manager->GetMusicChannels().size(), 1u);
    manager->DeleteChannel(effect);
    EXPECT_TRUE(manager->GetEffectChannels().empty());
}

TEST_F(SoundManagerTest, AChannelDeletedDirectlyLeavesItsListAndTheNextTickMissesIt) {
    FakeDecoder click = FakeDecoder::Stereo(44100);
    // Music and effects live in separate lists, so both are tried.
    for (bool music : {false, true}) {
        cSoundChannel* channel = manager->CreateChannel(nullptr, &click, music);
        ASSERT_NE(channel, nullptr);
        channel->Start(false);
        // The destructor has to take the channel off its list and return its buffer, because
        // DeleteChannel is bypassed.
        delete channel;
        EXPECT_TRUE(manager->GetEffectChannels().empty());
        EXPECT_TRUE(manager->GetMusicChannels().empty());
        EXPECT_EQ(manager->GetDevice().FreePoolBuffers(), cSoundDevice::kPoolSize);
        // A listed dangling channel would be advanced and updated here.
        Tick(0.2);
        manager->Update(0.016f);
        Pull(8820);
    }
}

}  // namespace
