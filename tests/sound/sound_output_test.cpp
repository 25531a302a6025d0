#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "fake_decoder.h"
#include "sound/sound_channel.h"
#include "sound/sound_device.h"
#include "support/wait_for.h"
#include "support/temp_dir.h"

namespace {

constexpr int kFrames = 11025;  // a quarter of a second

std::vector<int16_t> SamplesIn(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), {});
    std::vector<int16_t> samples(bytes.size() / 2);
    if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

// Where the sound starts: the driver writes silence for as long as it ran before the channel
// started, which depends on how busy the machine is.
std::vector<int16_t>::const_iterator FirstSound(const std::vector<int16_t>& samples) {
    auto first = samples.begin();
    while (first != samples.end() && *first == 0) ++first;
    return first;
}

bool HoldsTheWholeSound(const std::vector<int16_t>& samples) {
    return samples.end() - FirstSound(samples) >= kFrames * 2;
}

// A sound played through SDL's disk driver reaches the written file sample for sample.
TEST(SoundOutput, DiskDriverFileHoldsThePlayedSound) {
    testing_support::TempDir dir;
    const std::string path = (dir.path() / "mix.raw").string();
    setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
    FakeDecoder decoder = FakeDecoder::Stereo(kFrames);
    {
        cSoundDevice device("disk");
        ASSERT_EQ(device.GetAudio().GetBackendName(), "disk");
        cSoundChannel channel(device, nullptr, &decoder);
        // The three-second ring holds the whole sound from the start on, so no refill is due
        // while the driver writes it out.
        channel.Start(false);
        // Waits for the mixed data to reach the file, however long the driver takes.
        const bool written =
            testing_support::WaitFor([&path] { return HoldsTheWholeSound(SamplesIn(path)); });
        ASSERT_TRUE(written) << "the driver never wrote the sound";
    }
    unsetenv("SDL_DISKAUDIOFILE");

    const std::vector<int16_t> samples = SamplesIn(path);
    const auto first = FirstSound(samples);
    ASSERT_GE(samples.end() - first, kFrames * 2);
    for (int frame = 0; frame < kFrames; ++frame) {
        ASSERT_EQ(first[2 * frame], frame % 1000 + 1) << frame;
        ASSERT_EQ(first[2 * frame + 1], -(frame % 1000 + 1)) << frame;
    }
}

}  // namespace
