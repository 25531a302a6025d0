/*
 * Plays named sound resources through the player and follows each instance from Play until it is
 * dropped. SetUp writes small encoded files, registers them as resources and creates the manager
 * before the player. The player keeps instances, the manager owns their channels, and reference
 * counts decide how long a sound's decoder stays loaded. Frame runs one game frame in a fixed
 * order: output, Tick, Update, then DropFinished, which lets the player forget what the earlier
 * steps ended.
 */
#include "sound/sound_player.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/config.h"
#include "core/resources/resource_manager.h"
#include "manual_sound_manager.h"
#include "platform/audio/manual_backend.h"
#include "sound/sound_manager.h"
#include "sound/sound_resource.h"
#include "support/temp_dir.h"
#include "tools/sound_assets.h"

namespace {

class SoundPlayerTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterSoundResourceType();
        manager = CreateManualSoundManager([this] { return now; });
        player = cSoundPlayer::CreateInstance();
        // A tenth of a second of stereo, in the pool's format.
        Add("click", sound_assets::EncodeWav(std::vector<int16_t>(8820, 3000), 2, 44100));
        // 88200 interleaved samples are 44100 stereo frames, one second of sound; the music below
        // has the same length.
        Add("loop", sound_assets::EncodeWav(std::vector<int16_t>(88200, 2000), 2, 44100));
        Add("music", sound_assets::EncodeOgg(std::vector<int16_t>(88200, 1000), 2, 44100));
        Add("broken", "RIFF");
    }
    void TearDown() override {
        // Undoes SetUp backwards: the player goes while the manager its instances use still
        // exists, and the resources are unregistered after both.
        delete player;
        delete manager;
        for (auto& resource : resources) resource->Unregister();
    }

    // Writes the bytes to a file and registers a resource under the name, by which a Handle finds
    // it later. The extension is the same for WAV and Ogg data, so it says nothing about the
    // format.
    void Add(const std::string& name, const std::string& bytes) {
        ResourceSource source;
        source.path = dir.Write(name + ".snd", bytes).string();
        resources.push_back(std::make_unique<cSoundResource>(name, source));
        resources.back()->Register();
    }
    // Returns null for an unknown name. The pointer stays owned by the fixture and adds no
    // reference, so it does not disturb the counts under test.
    cSoundResource* Find(const std::string& name) {
        for (auto& resource : resources)
            if (resource->GetName() == name) return resource.get();
        return nullptr;
    }
    // 200 ms of output and one streaming tick, then the frame's sweeps.
    void Frame() {
        manager->GetDevice().GetAudio().GetManualBackend()->Pull(8820);
        // The clock moves by 0.1 s, the most one Tick accepts, although 0.2 s of sound is pulled.
        // Fades therefore advance 0.1 s a frame while the data runs twice as fast.
        now += 0.1;
        manager->Tick();
        manager->Update(0.2f);
        player->DropFinished();
    }

    // Declared before the resources, so the files are removed after the resources that read them
    // are gone.
    testing_support::TempDir dir;
    std::vector<std::unique_ptr<cSoundResource>> resources;
    cSoundManager* manager = nullptr;
    cSoundPlayer* player = nullptr;
    double now = 10.0;
};

TEST_F(SoundPlayerTest, StopSilencesEveryInstanceAndTheyGoAtTheNextFrame) {
    const cSoundPlayer::Handle click("click");
    for (int i = 0; i < 3; ++i) player->Play(click, false);
    EXPECT_EQ(player->GetInstanceCount(), 3u);
    EXPECT_EQ(manager->GetEffectChannels().size(), 3u);
    EXPECT_TRUE(player->IsAudible(click));
    player->Stop(click);
    // Stop deletes the channels at once but keeps the instances until DropFinished, so IsPlaying
    // still says yes while IsAudible says no.
    EXPECT_TRUE(player->IsPlaying(click));
    EXPECT_FALSE(player->IsAudible(click));
    EXPECT_TRUE(manager->GetEffectChannels().empty());
    player->DropFinished();
    EXPECT_FALSE(player->IsPlaying(click));
    EXPECT_EQ(player->GetInstanceCount(), 0u);
}

TEST_F(SoundPlayerTest, AnEffectEndsByItselfAndLetsGoOfItsSound) {
    const cSoundPlayer::Handle click("click");
    EXPECT_EQ(Find("click")->GetRefCount(), 1);
    player->Play(click, false);
    // One reference belongs to the handle and one to the playing instance; the second has to go
    // when the effect ends.
    EXPECT_EQ(Find("click")->GetRefCount(), 2);
    for (int i = 0; i < 5 && player->IsPlaying(click); ++i) Frame();
    EXPECT_FALSE(player->IsPlaying(click));
    EXPECT_EQ(Find("click")->GetRefCount(), 1);
    EXPECT_EQ(manager->GetDevice().FreePoolBuffers(), cSoundDevice::kPoolSize);
}

TEST_F(SoundPlayerTest, ALoopStaysUntilStoppedOrFadedOut) {
    const cSoundPlayer::Handle loop("loop");
    player->Play(loop, true);
    // 30 frames pull 6 s from a one-second sound, so it has wrapped several times.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_TRUE(player->IsAudible(loop));
    player->FadeOut(loop, 0.3f);
    EXPECT_TRUE(player->IsPlaying(loop));
    EXPECT_FALSE(player->IsAudible(loop));  // fading out is no longer counted as heard
    // A fade of 0.3 s needs three frames at 0.1 s each; the other two are slack.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_FALSE(player->IsPlaying(loop));
}

TEST_F(SoundPlayerTest, StopAllForgetsEverySound) {
    const cSoundPlayer::Handle click("click"), loop("loop");
    player->Play(click, false);
    player->Play(loop, true);
    // Unlike Stop, this removes the instances right away, so no DropFinished is needed before the
    // checks.
    player->StopAll();
    EXPECT_FALSE(player->IsPlaying(click));
    EXPECT_FALSE(player->IsPlaying(loop));
    EXPECT_TRUE(manager->GetEffectChannels().empty());
}

TEST_F(SoundPlayerTest, ASoundWithoutDecoderMakesAnInstanceThatIsDroppedUnheard) {
    const cSoundPlayer::Handle broken("broken"), empty;
    player->Play(broken, false);
    player->Play(empty, false);
    // The default handle names no sound and makes no instance. The broken one counts, but has no
    // channel, and goes at the next DropFinished.
    EXPECT_EQ(player->GetInstanceCount(), 1u);
    EXPECT_FALSE(player->IsAudible(broken));
    EXPECT_TRUE(manager->GetEffectChannels().empty());
    player->DropFinished();
    EXPECT_EQ(player->GetInstanceCount(), 0u);
}

TEST_F(SoundPlayerTest, MusicKeepsItsTrackLoadedAfterTheCallerLetsGo) {
    {
        const cSoundPlayer::Handle track("music");
        manager->PlayMusic(track);
    }
    cSoundResource* music = Find("music");
    EXPECT_EQ(music->GetRefCount(), 1);  // the channel's own reference
    ASSERT_NE(music->decoder, nullptr);
    // 20 frames pull 4 s, more than the three-second ring holds, so the channel must have gone
    // back to the decoder after the handle was gone.
    for (int i = 0; i < 20; ++i) Frame();  // streams on from the decoder
    manager->FadeOutMusic();
    // 1.5 s of fading is longer than the 1.1 s fade, so the channel has finished and Update has
    // deleted it. That drops the last reference, which unloads the decoder.
    for (int i = 0; i < 15; ++i) Frame();
    EXPECT_TRUE(manager->GetMusicChannels().empty());
    EXPECT_EQ(music->GetRefCount(), 0);
    EXPECT_EQ(music->decoder, nullptr);
}

}  // namespace
