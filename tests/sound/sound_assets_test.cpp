/*
 * Checks the generated sounds from three sides: the exact bytes of a WAV file, the raw samples of
 * effects and music, and the written files read back. The last test writes the whole set into a
 * temporary folder and opens each file through the decoder factories, so the encoders and the
 * decoders have to agree.
 */
#include "tools/sound_assets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/files/file_stream.h"
#include "sound/ogg_decoder.h"
#include "sound/sound_decoder_factory.h"
#include "sound/wav_decoder.h"
#include "support/temp_dir.h"

namespace {

TEST(SoundAssets, WavHeaderIsTheClassicFortyFourBytes) {
    const std::string wav = sound_assets::EncodeWav({0x0102, -2}, 1, 22050);
    // Numbers are stored low byte first, so 0x0102 becomes 02 01 and -2 becomes FE FF. The RIFF
    // size is 36 + 4 = 40 (0x28), and the byte rate is 22050 * 2 = 44100 (0xAC44).
    const std::string expected(
        "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x22\x56\0\0\x44\xAC\0\0\x02\0\x10\0"
        "data\x04\0\0\0\x02\x01\xFE\xFF",
        48);
    EXPECT_EQ(wav, expected);
}

TEST(SoundAssets, EveryNamedSoundIsSynthesised) {
    for (const char* name : {"button_click", "menu_appear", "type_key", "victory", "machine_hum",
                             "melody1", "melody6", "flute5", "shpilka_loop", "wood_take"}) {
        const auto samples = sound_assets::SynthesizeEffect(name);
        // Fatal, because the next checks index the samples directly.
        ASSERT_GT(samples.size(), 100u) << name;
        EXPECT_EQ(samples[0], 0) << name;
        EXPECT_EQ(samples[1], 0) << name;
        EXPECT_TRUE(std::any_of(samples.begin(), samples.end(), [](int16_t s) { return s > 1000; }))
            << name;
    }
    EXPECT_TRUE(sound_assets::SynthesizeEffect("nonesuch").empty());
    for (const std::string& name : sound_assets::MusicNames()) {
        // Two interleaved channels at 44100 Hz, so the lower limit of 8 seconds is 705600 samples.
        const double seconds = sound_assets::SynthesizeMusic(name).size() / 2.0 / 44100.0;
        EXPECT_GE(seconds, 8.0) << name;
        EXPECT_LE(seconds, 20.0) << name;
    }
}

}  // namespace

namespace {

TEST(SoundAssets, WrittenSoundsLoadThroughTheDecoders) {
    testing_support::TempDir dir;
    ASSERT_TRUE(sound_assets::WriteSampleSounds(dir.path().string()));
    AddSoundDecoderFactory(cOggDecoder::Create);
    AddSoundDecoderFactory(cWavDecoder::Create);
    std::vector<std::string> files;
    // Effects are written as WAV and music as Ogg, so the loop exercises both decoders.
    for (const std::string& name : sound_assets::EffectNames()) files.push_back(name + ".wav");
    for (const std::string& name : sound_assets::MusicNames()) files.push_back(name + ".ogg");
    for (const std::string& file : files) {
        const std::string path = (dir.path() / file).string();
        std::unique_ptr<cStream> stream(
            new cFileStream(path, kOpenExisting, kAccessRead, kShareRead));
        std::unique_ptr<cSoundDecoder> decoder = CreateSoundDecoder(std::move(stream));
        ASSERT_NE(decoder, nullptr) << file;
        EXPECT_GT(decoder->GetLength(), 0.02f) << file;
        EXPECT_LT(decoder->GetLength(), 20.5f) << file;
    }
}

}  // namespace
