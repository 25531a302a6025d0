/*
 * Checks how an audio system picks its backend by name and that the chosen backend really draws
 * sound from the mixer. The manual backend hands over samples on request, so its output is
 * compared exactly. The others run on their own time, so those tests poll the buffer's cursor, or
 * read the file written, and set no exact timing. Environment variables steer SDL and have to be
 * set before the system is constructed.
 */
#include "platform/audio/audio_system.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/manual_backend.h"
#include "support/temp_dir.h"

namespace {

using platform::AudioBuffer;
using platform::AudioSystem;

std::unique_ptr<AudioBuffer> PlayConstant(AudioSystem& system, int16_t value) {
    // 44100 frames of 4 bytes make one second of sound. It loops, so the buffer goes on playing
    // however long a test waits.
    auto buffer = system.GetMixer().CreateBuffer(platform::MakePcm16Format(2, 44100), 44100 * 4);
    AudioBuffer::Regions regions = buffer->Lock(0, buffer->GetSize());
    std::vector<int16_t> samples(regions.firstBytes / 2, value);
    std::memcpy(regions.first, samples.data(), regions.firstBytes);
    buffer->Unlock(regions, regions.firstBytes, 0);
    buffer->Play(true);
    return buffer;
}

// Waits (without judging how long it took) until `done` holds or a generous limit passes.
template <class F>
bool WaitFor(F done) {
    // At most 6000 sleeps of 10 ms, about a minute. The condition is tested before the first
    // sleep, so one that already holds costs no wait.
    for (int i = 0; i < 6000 && !done(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Asked once more, so a condition met during the last sleep still counts.
    return done();
}

TEST(AudioBackends, TableListsEveryBackendWithTheDefaultFirst) {
    const auto backends = platform::AudioBackends();
    ASSERT_EQ(backends.size(), 5u);
    EXPECT_STREQ(backends[0].name, "sdl");
    EXPECT_FALSE(backends[0].demandOnly);
    // These have to be asked for by name; the default choice is not marked that way.
    for (const char* name : {"dummy", "disk", "silent", "manual"}) {
        const platform::AudioBackendEntry* entry = platform::FindAudioBackend(name);
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_TRUE(entry->demandOnly) << name;
    }
    EXPECT_EQ(platform::FindAudioBackend("nonesuch"), nullptr);
}

TEST(AudioSystem, ManualBackendPullsExactSamples) {
    AudioSystem system("manual");
    ASSERT_NE(system.GetManualBackend(), nullptr);
    EXPECT_EQ(system.GetBackendName(), "manual");
    auto buffer = PlayConstant(system, 1234);
    const std::vector<int16_t> out = system.GetManualBackend()->Pull(8);
    // 8 stereo frames are 16 samples, and they move the cursor by 32 bytes.
    EXPECT_EQ(out, std::vector<int16_t>(16, 1234));
    EXPECT_EQ(buffer->GetCurrentPosition(), 32u);
}

TEST(AudioSystem, UnknownBackendFallsBackToAWorkingOne) {
    AudioSystem system("nonesuch");
    // The name of the fallback depends on the machine, so the test asks just that there is one and
    // that it isn't the manual backend, which would stay still until pulled.
    EXPECT_FALSE(system.GetBackendName().empty());
    EXPECT_EQ(system.GetManualBackend(), nullptr);
}

TEST(AudioSystem, WithoutAnOutputDeviceSoundRunsSilentInRealTime) {
    // SDL finds no driver of this name, so opening the default output fails and the silent backend
    // has to step in.
    setenv("SDL_AUDIODRIVER", "nonesuch", 1);
    {
        AudioSystem system;
        EXPECT_EQ(system.GetBackendName(), "silent");
        auto buffer = PlayConstant(system, 100);
        EXPECT_TRUE(WaitFor([&] { return buffer->GetCurrentPosition() > 0; }));
    }
    // The variable belongs to the whole process, so later tests would inherit the broken name if
    // it stayed.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

TEST(AudioSystem, RealTimeBackendsMoveTheCursor) {
    for (const char* name : {"dummy", "silent"}) {
        AudioSystem system(name);
        EXPECT_EQ(system.GetBackendName(), name);
        auto buffer = PlayConstant(system, 100);
        EXPECT_TRUE(WaitFor([&] { return buffer->GetCurrentPosition() > 0; })) << name;
    }
}

TEST(AudioSystem, DiskDriverWritesTheMixedSound) {
    testing_support::TempDir dir;
    const std::string path = (dir.path() / "out.raw").string();
    setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
    {
        // The inner scope destroys the buffer and then the system before the file is read, so the
        // output is finished by then.
        AudioSystem system("disk");
        ASSERT_EQ(system.GetBackendName(), "disk");
        auto buffer = PlayConstant(system, 5000);
        // 4096 frames of 4 bytes, well inside the one-second ring, so the cursor gets there before
        // it wraps.
        EXPECT_TRUE(WaitFor([&] { return buffer->GetCurrentPosition() >= 4096 * 4; }));
    }
    unsetenv("SDL_DISKAUDIOFILE");
    std::ifstream file(path, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<char> bytes((std::istreambuf_iterator<char>(file)), {});
    ASSERT_GE(bytes.size(), 4096u);
    std::vector<int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    // The device writes silence until the buffer plays, for as long as a loaded machine takes
    // to get there; what counts is that every frame mixed from the buffer reached the file.
    size_t loud = 0;
    for (int16_t s : samples) loud += s == 5000;
    // Two samples for each of the 4096 frames the cursor was seen to pass.
    EXPECT_GE(loud, 4096u * 2);
}

}  // namespace
