/*
 * Builds WAV files in memory as byte strings and checks what cWavDecoder accepts, refuses and
 * plays. The helpers nest from little-endian numbers to chunks to a whole RIFF body; Open puts the
 * bytes in a memory stream and asks for a decoder, and a null result is a refusal. The reading
 * tests own a SoundCursor, which goes through ResetCursor before the first read, takes the loop
 * flag in and brings the end flag out.
 */
#include "sound/wav_decoder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/files/memory_stream.h"

namespace {

// Little-endian bytes written field by field, independent of any WAV writer.
std::string U32(uint32_t v) {
    return {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
            static_cast<char>(v >> 24)};
}
std::string U16(uint16_t v) {
    return {static_cast<char>(v), static_cast<char>(v >> 8)};
}
// The size is separate from the body so that a test can declare more bytes than it supplies, such
// as 40 bytes of data that claim to be 4000. This form adds no padding.
std::string Chunk(const std::string& id, const std::string& body, uint32_t size) {
    return id + U32(size) + body;
}
std::string Chunk(const std::string& id, const std::string& body) {
    // RIFF chunks are padded to an even length, and the size field does not count the pad byte: a
    // 3-byte body is written as 4 bytes with a size of 3.
    return Chunk(id, body, static_cast<uint32_t>(body.size())) + std::string(body.size() % 2, '\0');
}
std::string Fmt(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t align, uint16_t bits) {
    // The byte rate is derived, 44100 * 4 = 176400 for the stereo format. For the rate of
    // 4000000000 the product wraps in 32 bits.
    return U16(tag) + U16(channels) + U32(rate) + U32(rate * align) + U16(align) + U16(bits);
}
std::string Riff(const std::string& chunks) {
    // The RIFF size counts the 4 bytes of "WAVE" and the chunks, but not the 8 bytes of "RIFF" and
    // the size itself.
    return "RIFF" + U32(4 + chunks.size()) + "WAVE" + chunks;
}

// Frames 1, 2, 3, ... as 16-bit stereo (left = n, right = -n).
std::string Frames(int count) {
    // A frame takes 4 bytes, so Frames(10) is 40 bytes or 20 samples. The cast turns -1 into
    // 0xFFFF, which reads back as -1 from an int16_t.
    std::string out;
    for (int n = 1; n <= count; ++n)
        out += U16(static_cast<uint16_t>(n)) + U16(static_cast<uint16_t>(-n));
    return out;
}

const std::string kStereoFmt = Fmt(1, 2, 44100, 4, 16);

std::unique_ptr<cSoundDecoder> Open(const std::string& bytes, int skip = 0) {
    auto memory = std::make_unique<cMemoryStream>();
    memory->Write(bytes.data(), static_cast<int>(bytes.size()));
    memory->Seek(skip, kSeekBegin);
    // Create takes the pointer by reference and as a cStream, so the memory stream first moves
    // into a named pointer of that type.
    std::unique_ptr<cStream> stream = std::move(memory);
    return cWavDecoder::Create(stream);
}

std::vector<int16_t> ReadSamples(cSoundDecoder& decoder, SoundCursor& cursor, int bytes) {
    std::vector<int16_t> out(bytes / 2);
    // Cutting the buffer to the byte count Read returned makes the vector's size the number of
    // samples delivered.
    out.resize(decoder.Read(cursor, out.data(), bytes) / 2);
    return out;
}

TEST(WavDecoder, AcceptsCommonLayoutsAndPlaysExactlyTheDataChunk) {
    const std::string list = Chunk("LIST", "INFOISFT\x05\0\0\0tool\0");  // odd size, padded
    // The 16 common bytes grow to 40. The real format is the 1 (PCM) that opens the 16-byte
    // sub-format, with filler behind it, so the decoder is expected to report tag 1 and not
    // 0xFFFE.
    const std::string extensible =
        Fmt(0xFFFE, 2, 44100, 4, 16) + U16(22) + U16(16) + U32(3) + U16(1) + std::string(14, 'g');
    const struct {
        const char* what;
        std::string file;
    } cases[] = {
        {"fmt 16, data last", Riff(Chunk("fmt ", kStereoFmt) + Chunk("data", Frames(10)))},
        {"fmt 18", Riff(Chunk("fmt ", kStereoFmt + U16(0)) + Chunk("data", Frames(10)))},
        {"fmt 40 extensible", Riff(Chunk("fmt ", extensible) + Chunk("data", Frames(10)))},
        {"LIST after data", Riff(Chunk("fmt ", kStereoFmt) + Chunk("data", Frames(10)) + list)},
        {"LIST before data", Riff(list + Chunk("fmt ", kStereoFmt) + Chunk("data", Frames(10)))},
        {"data cut short", Riff(Chunk("fmt ", kStereoFmt) + Chunk("data", Frames(10), 4000))},
    };
    for (const auto& c : cases) {
        auto decoder = Open(c.file);
        ASSERT_NE(decoder, nullptr) << c.what;
        // Also 40 for the data chunk that claims 4000 bytes: the size has to be what the stream
        // really holds.
        EXPECT_EQ(decoder->GetDataSize(), 40u) << c.what;
        EXPECT_EQ(decoder->GetFormat()->formatTag, 1) << c.what;
        EXPECT_EQ(decoder->GetFormat()->channels, 2) << c.what;
        SoundCursor cursor;
        decoder->ResetCursor(cursor);
        const std::vector<int16_t> samples = ReadSamples(*decoder, cursor, 100);
        ASSERT_EQ(samples.size(), 20u) << c.what;
        EXPECT_EQ(samples[0], 1) << c.what;  // the first frame is not skipped
        EXPECT_EQ(samples[1], -1) << c.what;
        EXPECT_EQ(samples[19], -10) << c.what;  // nothing after the chunk is played
        EXPECT_TRUE(cursor.end) << c.what;
    }
}

TEST(WavDecoder, RefusesFilesItCannotPlay) {
    const std::string data = Chunk("data", Frames(4));
    // The two damaged fmt chunks differ: one declares 12 bytes and has them, the other declares 16
    // but the file ends after 10. The JUNK size 0xFFFFFFF0 is -16 as a signed 32-bit number, so
    // skipping by it carelessly would move backwards instead of past the end.
    const struct {
        const char* what;
        std::string file;
    } cases[] = {
        {"empty", ""},
        {"header only", "RIFF" + U32(4)},
        {"not RIFF", "RIFX" + U32(40) + "WAVE" + Chunk("fmt ", kStereoFmt) + data},
        {"not WAVE", "RIFF" + U32(40) + "AVI " + Chunk("fmt ", kStereoFmt) + data},
        {"no fmt", Riff(data)},
        {"no data", Riff(Chunk("fmt ", kStereoFmt))},
        {"fmt too short", Riff(Chunk("fmt ", kStereoFmt.substr(0, 12)) + data)},
        {"fmt cut by the end", Riff(Chunk("fmt ", kStereoFmt.substr(0, 10), 16))},
        {"zero rate", Riff(Chunk("fmt ", Fmt(1, 2, 0, 4, 16)) + data)},
        {"zero block align", Riff(Chunk("fmt ", Fmt(1, 2, 44100, 0, 16)) + data)},
        {"six channels", Riff(Chunk("fmt ", Fmt(1, 6, 44100, 12, 16)) + data)},
        {"24 bits", Riff(Chunk("fmt ", Fmt(1, 2, 44100, 6, 24)) + data)},
        {"float samples", Riff(Chunk("fmt ", Fmt(3, 2, 44100, 8, 32)) + data)},
        {"huge rate", Riff(Chunk("fmt ", Fmt(1, 2, 4000000000u, 4, 16)) + data)},
        {"huge chunk first",
         Riff(Chunk("JUNK", "abcd", 0xFFFFFFF0u) + Chunk("fmt ", kStereoFmt) + data)},
    };
    for (const auto& c : cases) EXPECT_EQ(Open(c.file), nullptr) << c.what;
}

TEST(WavDecoder, LoopingReadWrapsInOneCallAndNeverEnds) {
    auto decoder = Open(Riff(Chunk("fmt ", kStereoFmt) + Chunk("data", Frames(10))));
    SoundCursor cursor;
    // Set before ResetCursor, which therefore has to leave the flag alone.
    cursor.loop = true;
    decoder->ResetCursor(cursor);
    ReadSamples(*decoder, cursor, 32);  // frames 1..8
    // 32 of the 40 bytes are used, so this read takes frames 9 and 10 and then 1 to 8. Left
    // samples sit at even indexes: index 4 is the third frame read, index 18 the tenth.
    const std::vector<int16_t> samples = ReadSamples(*decoder, cursor, 40);
    ASSERT_EQ(samples.size(), 20u);
    EXPECT_EQ(samples[0], 9);
    EXPECT_EQ(samples[2], 10);
    EXPECT_EQ(samples[4], 1);  // back at the start within the same call
    EXPECT_EQ(samples[18], 8);
    EXPECT_FALSE(cursor.end);
    EXPECT_EQ(ReadSamples(*decoder, cursor, 400).size(), 200u);  // several wraps in one read
}

TEST(WavDecoder, NonLoopingReadOfTheTailEndsThenGivesNothing) {
    auto decoder = Open(Riff(Chunk("fmt ", kStereoFmt) + Chunk("data", Frames(10))));
    SoundCursor cursor;
    decoder->ResetCursor(cursor);
    EXPECT_EQ(ReadSamples(*decoder, cursor, 32).size(), 16u);
    EXPECT_FALSE(cursor.end);
    // Only 8 bytes are left of the 40, which gives 4 samples, and the short read itself sets the
    // end flag.
    EXPECT_EQ(ReadSamples(*decoder, cursor, 32).size(), 4u);
    EXPECT_TRUE(cursor.end);
    EXPECT_TRUE(ReadSamples(*decoder, cursor, 32).empty());
    decoder->ResetCursor(cursor);
    EXPECT_FALSE(cursor.end);
    EXPECT_EQ(ReadSamples(*decoder, cursor, 4)[0], 1);
}

TEST(WavDecoder, EmptyDataReturnsInsteadOfSpinning) {
    auto decoder = Open(Riff(Chunk("fmt ", kStereoFmt) + Chunk("data", "")));
    ASSERT_NE(decoder, nullptr);
    EXPECT_EQ(decoder->GetDataSize(), 0u);
    EXPECT_EQ(decoder->GetLength(), 0.0f);
    // Going back to the start gains nothing when there is no data, so a looping read must give up
    // with nothing instead of trying to fill the buffer. Only the cursor that does not loop is
    // then at its end.
    for (bool loop : {true, false}) {
        SoundCursor cursor;
        cursor.loop = loop;
        decoder->ResetCursor(cursor);
        EXPECT_TRUE(ReadSamples(*decoder, cursor, 64).empty()) << loop;
        EXPECT_EQ(cursor.end, !loop);
    }
}

TEST(WavDecoder, ReadsAFileThatStartsInsideALargerStream) {
    const std::string wav =
        Riff(Chunk("fmt ", Fmt(1, 1, 22050, 1, 8)) + Chunk("data", "\x10\x20\x30"));
    // The 8 skipped bytes are "PACKDATA". Offsets must count from where the stream stood, and the
    // read of 8 bytes must stop after 3, before the pad byte and "TRAILER".
    auto decoder = Open("PACKDATA" + wav + "TRAILER", 8);
    ASSERT_NE(decoder, nullptr);
    EXPECT_EQ(decoder->GetDataSize(), 3u);
    EXPECT_FLOAT_EQ(decoder->GetLength(), 3.0f / 22050.0f);
    SoundCursor cursor;
    decoder->ResetCursor(cursor);
    uint8_t bytes[8] = {};
    EXPECT_EQ(decoder->Read(cursor, bytes, 8), 3);
    EXPECT_EQ(bytes[0], 0x10);
    EXPECT_EQ(bytes[2], 0x30);
}

}  // namespace
