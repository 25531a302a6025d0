/*
 * Checks packing and unpacking of a blob made of a four-byte raw size, lowest byte first, and a
 * zlib stream. Two helpers wrap the calls in the order they need: bound, pack and shrink one way,
 * read the size, allocate and unpack the other. Damaged blobs are made from one known good blob
 * and must all fail with a reason.
 */
#include "core/resources/zlib_blob.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string PackString(const std::string& raw) {
    // The buffer starts at the worst-case size and is then cut to the length Pack returns.
    std::string blob(zlib_blob::PackBound(raw.size()), '\0');
    blob.resize(zlib_blob::Pack(raw.data(), raw.size(), blob.data(), blob.size()));
    return blob;
}

bool UnpackString(const std::string& blob, std::string& raw, std::string& error) {
    uint32_t size = 0;
    // The stated size is checked before it is used to allocate, so a rejected size costs no
    // memory.
    if (!zlib_blob::ReadRawSize(blob.data(), blob.size(), size, error)) return false;
    raw.assign(size, '\0');
    return zlib_blob::Unpack(blob.data(), blob.size(), raw.data(), size, error);
}

// "xyz" as zlib's default level packs it, with the size field in front.
const std::string kXyzBlob("\x03\x00\x00\x00\x78\x9c\xab\xa8\xac\x02\x00\x02\xd7\x01\x6c", 15);

TEST(ZlibBlob, UnpacksKnownBytes) {
    std::string raw, error;
    ASSERT_TRUE(UnpackString(kXyzBlob, raw, error)) << error;
    EXPECT_EQ(raw, "xyz");
}

TEST(ZlibBlob, RoundTripsEmptySmallAndLargeData) {
    std::string large;
    // Steps 15 letters at a time through the alphabet, giving a, p, e and so on, which repeats
    // every 26 characters and packs well.
    for (unsigned i = 0; i < 300000; ++i) large += char('a' + (i * 7919u) % 26u);
    for (const std::string& data : {std::string(), std::string("a"), large}) {
        const std::string blob = PackString(data);
        ASSERT_GE(blob.size(), 4u);
        std::string raw, error;
        ASSERT_TRUE(UnpackString(blob, raw, error)) << error;
        EXPECT_EQ(raw, data);
    }
}

TEST(ZlibBlob, PacksIncompressibleDataWithinTheBound) {
    std::string noise(5 << 20, '\0');
    uint32_t x = 12345;
    // Takes the top byte of a generator that wraps at 32 bits, so the noise is the same on each
    // run.
    for (char& c : noise) c = char((x = x * 1103515245u + 12345u) >> 24);
    const std::string blob = PackString(noise);
    // Confirms that the noise really grew when packed, which is the case the bound has to cover.
    ASSERT_GT(blob.size(), noise.size());
    std::string raw, error;
    ASSERT_TRUE(UnpackString(blob, raw, error)) << error;
    EXPECT_EQ(raw, noise);
}

struct BadBlob {
    const char* name;
    std::string bytes;
    // GoogleTest prints a failing case through this, by name instead of raw bytes.
    friend void PrintTo(const BadBlob& c, std::ostream* os) { *os << c.name; }
};

std::string WithStatedSize(std::string blob, uint32_t size) {
    // Writes the lowest byte first, so 4 becomes 04 00 00 00.
    for (int i = 0; i < 4; ++i) blob[i] = char(size >> (8 * i));
    return blob;
}

class ZlibBlobBadInput : public testing::TestWithParam<BadBlob> {};

TEST_P(ZlibBlobBadInput, FailsWithAReason) {
    std::string raw, error;
    EXPECT_FALSE(UnpackString(GetParam().bytes, raw, error));
    EXPECT_FALSE(error.empty());
}

// The good blob has 15 bytes, so the cut at 10 keeps the size field and six bytes of the stream.
INSTANTIATE_TEST_SUITE_P(
    Table, ZlibBlobBadInput,
    testing::Values(BadBlob{"empty", ""}, BadBlob{"size_field_cut", "\x03\x00"},
                    BadBlob{"stated_larger_than_stream", WithStatedSize(kXyzBlob, 4)},
                    BadBlob{"stated_smaller_than_stream", WithStatedSize(kXyzBlob, 2)},
                    BadBlob{"impossible_ratio", WithStatedSize(kXyzBlob, 0x7FFFFFF0)},
                    BadBlob{"stated_four_gib", WithStatedSize(kXyzBlob, 0xFFFFFFFF)},
                    BadBlob{"stream_cut", kXyzBlob.substr(0, 10)},
                    BadBlob{"trailing_bytes", kXyzBlob + "zz"},
                    BadBlob{"not_zlib", std::string("\x03\x00\x00\x00garbage!", 12)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
