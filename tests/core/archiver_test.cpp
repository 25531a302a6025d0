/*
 * Exercises the archiver singleton on in-memory streams: listing its methods, packing and
 * unpacking in each mode, and refusing bad input. Compress reports the name of the method it used,
 * and that name has to go back into Decompress to restore the bytes. The failure tests fill the
 * destination with "old" first, so a partial write would show.
 */
#include "core/resources/archiver.h"

#include <gtest/gtest.h>

#include "core/files/memory_stream.h"
#include "resource_fixtures.h"

namespace {

using resource_test::Bytes;
using resource_test::LogCatcher;

// Writing moves the position to the end, so the stream is rewound for the code under test to read
// from byte 0.
cMemoryStream StreamOf(const std::string& bytes) {
    cMemoryStream stream;
    stream.Write(bytes.data(), int(bytes.size()));
    stream.Seek(0, kSeekBegin);
    return stream;
}

// The fixed seed gives the same bytes on each run. The top byte is taken because the low bits of
// such a generator repeat after short periods.
std::string Noise(size_t size) {
    std::string noise(size, '\0');
    uint32_t x = 99;
    for (char& c : noise) c = char((x = x * 1103515245u + 12345u) >> 24);
    return noise;
}

TEST(Archiver, ListsStoredFirstThenMethodsByName) {
    std::vector<std::string> names{"kept"};
    cArchiver::Instance()->ListMethods(names);
    EXPECT_EQ(names, (std::vector<std::string>{"kept", "", "Zlib"}));
}

TEST(Archiver, UnknownMethodFailsWithItsMessageAndLeavesTheDestination) {
    LogCatcher log;
    cMemoryStream source = StreamOf("abc"), destination = StreamOf("old");
    EXPECT_FALSE(cArchiver::Instance()->Decompress(source, destination, "Nope"));
    EXPECT_TRUE(log.Contains("archiver method not found "));
    EXPECT_EQ(Bytes(destination), "old");
}

TEST(Archiver, EachModeRoundTrips) {
    struct Case {
        int mode;
        std::string data;
        std::string method;
    };
    const std::string calm(10000, 'z');
    const std::string noise = Noise(10000);
    // Noise does not shrink, so kSmallest stores it under the empty name, while kDefaultMethod
    // stays with Zlib. The unlisted mode 7 stores too.
    for (const Case& c :
         {Case{cArchiver::kDefaultMethod, calm, "Zlib"},
          Case{cArchiver::kDefaultMethod, noise, "Zlib"}, Case{cArchiver::kSmallest, calm, "Zlib"},
          Case{cArchiver::kSmallest, noise, ""}, Case{cArchiver::kStored, calm, ""},
          Case{7, calm, ""}, Case{cArchiver::kDefaultMethod, "", "Zlib"}}) {
        cMemoryStream source = StreamOf(c.data), packed, unpacked = StreamOf("old");
        std::string used = "stale";
        EXPECT_TRUE(cArchiver::Instance()->Compress(source, packed, c.mode, used));
        EXPECT_EQ(used, c.method) << c.mode;
        if (c.method.empty()) {
            EXPECT_EQ(Bytes(packed), c.data);
        }
        EXPECT_TRUE(cArchiver::Instance()->Decompress(packed, unpacked, used));
        EXPECT_EQ(Bytes(unpacked), c.data) << c.mode;
    }
}

TEST(Archiver, FailedUnpackLeavesTheDestinationAndLogs) {
    LogCatcher log;
    // The explicit length 8 keeps the zero bytes, where a plain C string would end.
    cMemoryStream source = StreamOf(std::string("\x05\x00\x00\x00junk", 8));
    cMemoryStream destination = StreamOf("old");
    EXPECT_FALSE(cArchiver::Instance()->Decompress(source, destination, "Zlib"));
    EXPECT_EQ(Bytes(destination), "old");
    EXPECT_TRUE(log.Contains("zlib uncompression failed"));
}

}  // namespace
