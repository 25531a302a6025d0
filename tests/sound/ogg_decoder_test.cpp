/*
 * Checks the Ogg decoder against sounds encoded on the spot and held in memory. Open turns bytes
 * into a decoder, ReadBytes pulls PCM through a cursor, and Reference decodes a whole file in one
 * read so that partial, looping and damaged reads can be compared with it byte for byte. Pages
 * cuts a file up so that a test can drop a piece. The last tests go through the decoder factory
 * list instead, where a format that does not match has to be passed over.
 */
#include "sound/ogg_decoder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "core/files/memory_stream.h"
#include "sound/sound_decoder_factory.h"
#include "sound/wav_decoder.h"
#include "tools/sound_assets.h"

namespace {

// One second at 44100 Hz. With two 16-bit channels a frame is 4 bytes, so the sound is 176400
// bytes long.
constexpr int kFrames = 44100;

// One second of stereo tones: known length, and loud enough to tell from silence.
const std::string& Fixture() {
    // Encoded on first use and then shared by the tests.
    static const std::string ogg = [] {
        std::vector<int16_t> samples(kFrames * 2);
        for (int i = 0; i < kFrames; ++i) {
            // A step of 0.0628 radians per frame is about 441 Hz; the right channel runs at half
            // that. Different tones and levels keep the two channels distinguishable.
            samples[2 * i] = static_cast<int16_t>(12000 * std::sin(i * 0.0628));
            samples[2 * i + 1] = static_cast<int16_t>(9000 * std::sin(i * 0.0314));
        }
        return sound_assets::EncodeOgg(samples, 2, 44100);
    }();
    return ogg;
}

std::unique_ptr<cStream> Memory(const std::string& bytes) {
    auto memory = std::make_unique<cMemoryStream>();
    memory->Write(bytes.data(), static_cast<int>(bytes.size()));
    // Writing leaves the position at the end, so without this the decoder would find nothing to
    // read.
    memory->Seek(0, kSeekBegin);
    return memory;
}

std::unique_ptr<cSoundDecoder> Open(const std::string& bytes) {
    std::unique_ptr<cStream> stream = Memory(bytes);
    return cOggDecoder::Create(stream);
}

std::string ReadBytes(cSoundDecoder& decoder, SoundCursor& cursor, int bytes) {
    std::string out(bytes, '\0');
    // Cut to the count Read returned, so the length of the string shows how much was really
    // decoded.
    out.resize(decoder.Read(cursor, out.data(), bytes));
    return out;
}

// Ten seconds of the sample music: enough pages to cut one out.
const std::string& LongFixture() {
    static const std::string ogg =
        sound_assets::EncodeOgg(sound_assets::SynthesizeMusic("track01"), 2, 44100);
    return ogg;
}

// The whole sound decoded in one go, as the reference for partial reads.
std::string Reference(const std::string& file = Fixture()) {
    auto decoder = Open(file);
    SoundCursor cursor;
    // Asks for more than the announced size, so the read stops at the real end of the sound and
    // not at the size the decoder claims.
    return ReadBytes(*decoder, cursor, static_cast<int>(decoder->GetDataSize()) + 4096);
}

// The file's pages, split at their capture patterns.
std::vector<std::string> Pages(const std::string& file) {
    std::vector<std::string> pages;
    size_t at = 0;
    while (at + 27 <= file.size()) {
        // The pages are found by their lengths. Byte 26 of the 27-byte header counts the segments,
        // and the table after it holds their sizes: two segments of 255 and 10 give 27 + 2 + 265 =
        // 294 bytes. The casts matter because a plain char may be signed and would turn 255 into
        // -1.
        const auto segments = static_cast<uint8_t>(file[at + 26]);
        size_t body = 0;
        for (size_t i = 0; i < segments; ++i) body += static_cast<uint8_t>(file[at + 27 + i]);
        const size_t length = 27 + segments + body;
        pages.push_back(file.substr(at, length));
        at += length;
    }
    return pages;
}

TEST(OggDecoder, DecodesTheWholeSoundAndReportsItsSize) {
    auto decoder = Open(Fixture());
    ASSERT_NE(decoder, nullptr);
    EXPECT_EQ(decoder->GetFormat()->channels, 2);
    EXPECT_EQ(decoder->GetFormat()->samplesPerSec, 44100u);
    EXPECT_EQ(decoder->GetFormat()->blockAlign, 4);
    EXPECT_EQ(decoder->GetDataSize(), kFrames * 4u);
    EXPECT_NEAR(decoder->GetLength(), 1.0f, 1e-3);
    SoundCursor cursor;
    decoder->ResetCursor(cursor);
    // Asks for 1000 bytes too many: the read must come back short, mark the end, and leave nothing
    // for the next read.
    const std::string all = ReadBytes(*decoder, cursor, kFrames * 4 + 1000);
    EXPECT_EQ(all.size(), kFrames * 4u);
    EXPECT_TRUE(cursor.end);
    EXPECT_TRUE(ReadBytes(*decoder, cursor, 1000).empty());
    int16_t peak = 0;
    for (size_t i = 0; i + 1 < all.size(); i += 2) {
        int16_t s;
        std::memcpy(&s, all.data() + i, 2);
        peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(s)));
    }
    // The left tone was made with a peak of 12000, but Vorbis is lossy, so the limit leaves room
    // below that.
    EXPECT_GT(peak, 8000);
}

TEST(OggDecoder, ChannelsOfOneSoundKeepIndependentPositions) {
    const std::string reference = Reference();
    auto decoder = Open(Fixture());
    SoundCursor first, second;
    decoder->ResetCursor(first);
    decoder->ResetCursor(second);
    // The reads alternate between the cursors, so the decoder has to go back to the right place
    // each time; carrying on from wherever it last stopped would give the wrong bytes.
    EXPECT_EQ(ReadBytes(*decoder, first, 4000), reference.substr(0, 4000));
    EXPECT_EQ(ReadBytes(*decoder, second, 40000), reference.substr(0, 40000));
    EXPECT_EQ(ReadBytes(*decoder, first, 4000), reference.substr(4000, 4000));
    EXPECT_EQ(ReadBytes(*decoder, second, 400), reference.substr(40000, 400));
    // The position counts frames, not bytes: two reads of 4000 bytes are 8000 / 4 = 2000.
    EXPECT_EQ(first.position, 2000);
}

TEST(OggDecoder, LoopingReadContinuesFromTheStart) {
    const std::string reference = Reference();
    auto decoder = Open(Fixture());
    SoundCursor cursor;
    cursor.loop = true;
    decoder->ResetCursor(cursor);
    // Set after ResetCursor, which puts the cursor at the start. From 100 frames before the end,
    // 800 bytes are 200 frames: 100 from the tail, then 100 from the beginning, which leaves the
    // position at 100.
    cursor.position = kFrames - 100;
    const std::string bytes = ReadBytes(*decoder, cursor, 800);
    ASSERT_EQ(bytes.size(), 800u);
    EXPECT_EQ(bytes.substr(0, 400), reference.substr(reference.size() - 400));
    EXPECT_EQ(bytes.substr(400), reference.substr(0, 400));
    EXPECT_FALSE(cursor.end);
    EXPECT_EQ(cursor.position, 100);
}

TEST(OggDecoder, AHoleIsSkippedNotTakenForTheEnd) {
    const std::string reference = Reference(LongFixture());
    std::vector<std::string> pages = Pages(LongFixture());
    // With at least five pages the middle one is neither among the first two nor the last, so the
    // file still opens and still has its ending.
    ASSERT_GE(pages.size(), 5u);
    std::string holed;
    for (size_t i = 0; i < pages.size(); ++i)
        if (i != pages.size() / 2) holed += pages[i];
    auto decoder = Open(holed);
    ASSERT_NE(decoder, nullptr);
    SoundCursor cursor;
    decoder->ResetCursor(cursor);
    const std::string bytes = ReadBytes(*decoder, cursor, static_cast<int>(reference.size()));
    EXPECT_TRUE(cursor.end);
    // A decoder that took the gap for the end would stop near the middle. The matching last 4000
    // bytes then show that decoding recovered fully after it.
    ASSERT_GT(bytes.size(), reference.size() / 2 + 4000);  // read on past the gap
    EXPECT_EQ(bytes.substr(bytes.size() - 4000), reference.substr(reference.size() - 4000));
}

TEST(OggDecoder, BrokenOrEmptyDataLoadsNoDecoderOrEndsAtOnce) {
    AddSoundDecoderFactory(cOggDecoder::Create);
    AddSoundDecoderFactory(cWavDecoder::Create);
    std::string noise(5000, '\0');
    // A fixed formula gives the same noise on each run, with byte values from 0 to 250.
    for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>(i * 7919 % 251);
    const std::string& ogg = Fixture();
    // In turn: no data, no known format, a real file cut off in its first 100 bytes, and the right
    // capture pattern with garbage behind it.
    for (const std::string& bad : {std::string(), noise, ogg.substr(0, 100), "OggS" + noise}) {
        EXPECT_EQ(CreateSoundDecoder(Memory(bad)), nullptr) << bad.size();
    }
    // A well-formed file without a single sample opens, and looping over it reads nothing
    // instead of spinning.
    const std::string silentOgg = sound_assets::EncodeOgg({}, 2, 44100);
    ASSERT_FALSE(silentOgg.empty());
    auto empty = Open(silentOgg);
    ASSERT_NE(empty, nullptr);
    SoundCursor emptyCursor;
    emptyCursor.loop = true;
    EXPECT_TRUE(ReadBytes(*empty, emptyCursor, 4096).empty());
    const std::string& longer = LongFixture();
    auto truncated = Open(longer.substr(0, longer.size() / 2));
    ASSERT_NE(truncated, nullptr);
    SoundCursor cursor;
    cursor.loop = true;
    // Ten seconds of this format are 1764000 bytes and only half the file is there, so filling
    // 4000000 takes several passes.
    EXPECT_EQ(ReadBytes(*truncated, cursor, 4000000).size(), 4000000u);  // wraps more than once
}

TEST(OggDecoder, FactoryListTriesOggThenWavFromTheSamePosition) {
    AddSoundDecoderFactory(cOggDecoder::Create);
    AddSoundDecoderFactory(cWavDecoder::Create);
    AddSoundDecoderFactory(cOggDecoder::Create);  // listed once
    const std::string wav = sound_assets::EncodeWav({1, 2, 3, 4}, 1, 22050);
    auto decoder = CreateSoundDecoder(Memory(wav));
    ASSERT_NE(decoder, nullptr);
    // Four mono 16-bit samples are 8 bytes. The Ogg factory sees the stream first and refuses it,
    // so the WAV one succeeds only if it can still read from the start.
    EXPECT_EQ(decoder->GetDataSize(), 8u);
    EXPECT_NE(CreateSoundDecoder(Memory(Fixture())), nullptr);
}

}  // namespace
