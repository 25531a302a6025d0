/*
 * Fixes the byte layout the stream helpers write, then checks that the readers restore it and
 * refuse damaged input. The tests run on memory streams: one helper captures what a writer
 * produces, another serves given bytes from the start. Layout tests compare exact bytes, so a
 * change that stays readable by its own reader still fails here.
 */
#include "core/files/stream_io.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/files/memory_stream.h"

namespace {

// The write leaves the position at the end, so the stream is rewound before it is handed to a
// reader.
cMemoryStream StreamOf(const std::string& bytes) {
    cMemoryStream stream;
    stream.Write(bytes.data(), int(bytes.size()));
    stream.Seek(0, kSeekBegin);
    return stream;
}

std::string BytesOf(const std::function<void(cStream&)>& write) {
    cMemoryStream stream;
    write(stream);
    return std::string(stream.GetData(), size_t(stream.GetSize()));
}

TEST(StreamLayoutTest, WritesTheSharedLayouts) {
    using namespace std::string_literals;
    // A string is a four-byte length, lowest byte first, and then its bytes with no terminator.
    // The s suffix keeps the zeros inside the expected literal, which would otherwise end at the
    // first of them.
    EXPECT_EQ(BytesOf([](cStream& s) { WriteString(s, "abc"); }), "\x03\0\0\0abc"s);
    EXPECT_EQ(BytesOf([](cStream& s) { WriteWString(s, u"ab"); }), "\x02\0\0\0a\0b\0"s);
    // The length counts 16-bit units, not bytes: one euro sign gives length 1 and the two bytes AC
    // 20.
    EXPECT_EQ(BytesOf([](cStream& s) { WriteWString(s, u"\u20AC"); }), "\x01\0\0\0\xAC\x20"s);
    EXPECT_EQ(BytesOf([](cStream& s) {
                  WriteStringVector(s, {"a", ""});
              }),
              "\x02\0\0\0\x01\0\0\0a\0\0\0\0"s);
    EXPECT_EQ(BytesOf([](cStream& s) {
                  // The entries are given as b, a but written as a, b, since the map is ordered by
                  // key.
                  WriteStringWStringMap(s, {{"b", u"y"}, {"a", u"x"}});
              }),
              "\x02\0\0\0\x01\0\0\0a\x01\0\0\0x\0\x01\0\0\0b\x01\0\0\0y\0"s);
    EXPECT_EQ(BytesOf([](cStream& s) { WriteUint32(s, 0x12345678); }), "\x78\x56\x34\x12"s);
}

TEST(StreamLayoutTest, ReadsBackWhatWasWritten) {
    const std::string text = "H\xC3\xA9llo";
    const WString wide = u"Wand \u0416";
    const std::vector<std::string> strings = {"one", "", "three"};
    const std::map<std::string, WString> map = {{"k1", u"v1"}, {"k2", u""}};
    const std::vector<float> floats = {1.5f, -2.0f};
    // Four floats make the 16 bytes of one record for the Vector16 pair, while the Vector4 pair
    // moves single floats of 4 bytes.
    struct Quad {
        float x, y, z, w;
    };
    const std::vector<Quad> quads = {{1, 2, 3, 4}};
    cMemoryStream stream;
    WriteString(stream, text);
    WriteWString(stream, wide);
    WriteStringVector(stream, strings);
    WriteStringWStringMap(stream, map);
    WriteVector4(stream, floats);
    WriteVector16(stream, quads);
    stream.Seek(0, kSeekBegin);

    std::string readText;
    WString readWide;
    // The old contents of the containers must disappear, which shows that the readers replace
    // their target and do not add to it.
    std::vector<std::string> readStrings = {"stale"};
    std::map<std::string, WString> readMap = {{"old", u"entry"}};
    std::vector<float> readFloats;
    std::vector<Quad> readQuads;
    EXPECT_TRUE(ReadString(stream, readText));
    EXPECT_TRUE(ReadWString(stream, readWide));
    EXPECT_TRUE(ReadStringVector(stream, readStrings));
    EXPECT_TRUE(ReadStringWStringMap(stream, readMap));
    EXPECT_TRUE(ReadVector4(stream, readFloats));
    EXPECT_TRUE(ReadVector16(stream, readQuads));
    EXPECT_EQ(readText, text);
    EXPECT_EQ(readWide, wide);
    EXPECT_EQ(readStrings, strings);
    EXPECT_EQ(readMap, map);
    EXPECT_EQ(readFloats, floats);
    ASSERT_EQ(readQuads.size(), 1u);
    EXPECT_EQ(readQuads[0].w, 4.0f);
    // Reaching the end exactly shows that the readers together consumed as many bytes as the
    // writers produced.
    EXPECT_TRUE(stream.IsEof());
}

TEST(StreamLayoutTest, AMapKeepsTheFirstValueOfARepeatedKey) {
    using namespace std::string_literals;
    // The stored count is 2 and both entries have the key k, with the values a and b. The second
    // entry is still read, but its value is dropped.
    cMemoryStream stream = StreamOf("\x02\0\0\0\x01\0\0\0k\x01\0\0\0a\0\x01\0\0\0k\x01\0\0\0b\0"s);
    std::map<std::string, WString> map;
    EXPECT_TRUE(ReadStringWStringMap(stream, map));
    EXPECT_EQ(map, (std::map<std::string, WString>{{"k", u"a"}}));
}

// Each reader, given a cut or lying stream, fails without allocating the stored length and
// leaves its target empty.
TEST(StreamLayoutTest, CutAndOversizedInputFailCleanly) {
    using namespace std::string_literals;
    struct Case {
        const char* name;
        std::string bytes;
        std::function<bool(cStream&)> read;
    };
    // These wrappers return true if the read succeeds or if anything is left in the target, so one
    // EXPECT_FALSE below covers both conditions. The target starts filled, because an empty one
    // would hide a missing clear.
    const auto string = [](cStream& s) {
        std::string out = "stale";
        return ReadString(s, out) || !out.empty();
    };
    const auto wide = [](cStream& s) {
        WString out = u"stale";
        return ReadWString(s, out) || !out.empty();
    };
    const auto vector = [](cStream& s) {
        std::vector<std::string> out = {"stale"};
        return ReadStringVector(s, out) || !out.empty();
    };
    const auto map = [](cStream& s) {
        std::map<std::string, WString> out = {{"stale", u""}};
        return ReadStringWStringMap(s, out) || !out.empty();
    };
    const auto floats = [](cStream& s) {
        std::vector<float> out = {1};
        return ReadVector4(s, out) || !out.empty();
    };
    // Each case promises more than the stream holds. The cut wide string announces 2 units, thus 4
    // bytes, and has 3; the last case announces 3 records of 4 bytes, thus 12, and has 8. The
    // counts near the top of the 32-bit range also catch a size calculation that overflows when
    // multiplied by the element size.
    const Case cases[] = {
        {"empty string stream", "", string},
        {"cut length", "\x03\0"s, string},
        {"string longer than the rest", "\x04\0\0\0abc"s, string},
        {"string of 4 GiB", "\xFF\xFF\xFF\xFF"s, string},
        {"wide string cut in a unit", "\x02\0\0\0a\0b"s, wide},
        {"wide string of 8 GiB", "\xFF\xFF\xFF\xFF"s, wide},
        {"vector count beyond the rest", "\xFF\xFF\xFF\x7F\0\0\0\0"s, vector},
        {"vector with a cut string", "\x02\0\0\0\x01\0\0\0a\x05\0\0\0ab"s, vector},
        {"map count beyond the rest", "\x10\0\0\0\x01\0\0\0a"s, map},
        {"map value cut", "\x01\0\0\0\x01\0\0\0a\x02\0\0\0x\0"s, map},
        {"records beyond the rest", "\x03\0\0\0\0\0\0\0\0\0\0\0"s, floats},
    };
    for (const Case& c : cases) {
        cMemoryStream stream = StreamOf(c.bytes);
        EXPECT_FALSE(c.read(stream)) << c.name;
    }
}

}  // namespace
