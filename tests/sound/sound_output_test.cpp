#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>
#include <vector>

#include "fake_decoder.h"
#include "sound/sound_channel.h"
#include "sound/sound_device.h"
#include "support/temp_dir.h"

namespace {

// A sound played through SDL's disk driver reaches the written file sample for sample.
TEST(SoundOutput, DiskDriverFileHoldsThePlayedSound) {
    testing_support::TempDir dir;
    const std::string path = (dir.path() / "mix.raw").string();
    setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
    FakeDecoder decoder = FakeDecoder::Stereo(11025);  // a quarter of a second
    {
        cSoundDevice device("disk");
        ASSERT_EQ(device.GetAudio().GetBackendName(), "disk");
        cSoundChannel channel(device, nullptr, &decoder);
        channel.Start(false);
        // The driver drains in real time; wait (not judge how long) until the sound is done.
        for (int i = 0; i < 400 && !channel.IsFinished(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
            std::lock_guard lock(device.GetLock());
            channel.Advance(0.025f);
        }
        EXPECT_TRUE(channel.IsFinished());
    }
    unsetenv("SDL_DISKAUDIOFILE");

    std::ifstream file(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), {});
    std::vector<int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    auto first = samples.begin();
    while (first != samples.end() && *first == 0) ++first;
    ASSERT_GE(samples.end() - first, 11025 * 2);
    for (int frame = 0; frame < 11025; ++frame) {
        ASSERT_EQ(first[2 * frame], frame % 1000 + 1) << frame;
        ASSERT_EQ(first[2 * frame + 1], -(frame % 1000 + 1)) << frame;
    }
}

}  // namespace
