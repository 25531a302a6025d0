/*
 * Checks that memory, window and file streams follow the same rules for positions, short reads and
 * sizes. Memory streams are tested alone first, then serve as parents for windows and as targets
 * for copies from files. The file tests work in a temporary directory and catch log lines through
 * a debug hook. The last one reads a single file through several windows at once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <thread>
#include <vector>

#include "core/files/file_stream.h"
#include "core/files/memory_stream.h"
#include "core/files/sub_stream.h"
#include "core/log.h"
#include "platform/native_path.h"
#include "support/temp_dir.h"

namespace {

using testing_support::TempDir;

cMemoryStream StreamOf(const std::string& bytes) {
    cMemoryStream stream;
    stream.Write(bytes.data(), int(bytes.size()));
    stream.Seek(0, kSeekBegin);
    return stream;
}

// GetData may be null for a stream without a buffer, and a std::string must not be built from a
// null pointer.
std::string ContentOf(cMemoryStream& stream) {
    return std::string(stream.GetData() ? stream.GetData() : "", size_t(stream.GetSize()));
}

TEST(MemoryStreamTest, GrowsExactlyAndClampsSeeks) {
    cMemoryStream stream;
    EXPECT_TRUE(stream.IsEof());
    EXPECT_EQ(stream.Write("abc", 3), 3);
    EXPECT_EQ(stream.GetSize(), 3);
    EXPECT_EQ(stream.GetPosition(), 3);
    // Seeks stop at the ends: 3 - 10 gives 0, and 10 in a stream of 3 bytes gives 3. The result is
    // the position actually reached.
    EXPECT_EQ(stream.Seek(-10, kSeekCurrent), 0);
    EXPECT_EQ(stream.Seek(10, kSeekBegin), 3);
    EXPECT_EQ(stream.Seek(-1, kSeekEnd), 2);
    // Writing at position 2 overwrites c with X and then grows the stream by one byte for Y.
    EXPECT_EQ(stream.Write("XY", 2), 2);
    EXPECT_EQ(ContentOf(stream), "abXY");
}

TEST(MemoryStreamTest, ReadsWhatIsLeft) {
    cMemoryStream stream = StreamOf("abc");
    stream.Seek(1, kSeekBegin);
    char buffer[10];
    // A request for 10 bytes with 2 left returns 2, so callers must use the returned count and not
    // the size they asked for.
    EXPECT_EQ(stream.Read(buffer, 10), 2);
    EXPECT_EQ(std::string(buffer, 2), "bc");
    EXPECT_TRUE(stream.IsEof());
    EXPECT_EQ(stream.Read(buffer, 10), 0);
}

TEST(MemoryStreamTest, SetSizeKeepsThePrefixAndZeroFills) {
    cMemoryStream stream = StreamOf("abcdef");
    stream.Seek(5, kSeekBegin);
    stream.SetSize(2);
    // Shrinking pulls the position back from 5 to the new end.
    EXPECT_EQ(stream.GetPosition(), 2);
    stream.SetSize(4);
    // The bytes cut off before do not return when the stream grows again; zeros take their place.
    // The explicit length 4 keeps those zeros in the expected string.
    EXPECT_EQ(ContentOf(stream), std::string("ab\0\0", 4));
}

TEST(MemoryStreamTest, TakeDataHandsOverTheBuffer) {
    cMemoryStream stream = StreamOf("abc");
    // The caller owns the returned buffer and must free it with delete[], which the array form of
    // unique_ptr does. A second call has nothing to give and returns null.
    std::unique_ptr<char[]> data(stream.TakeData());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(std::string(data.get(), 3), "abc");
    EXPECT_EQ(stream.GetSize(), 0);
    EXPECT_EQ(stream.TakeData(), nullptr);
}

TEST(MemoryStreamTest, APositionLeftPastTheEndByTakeDataReadsNothingAndKeepsItsPlace) {
    cMemoryStream stream = StreamOf("abcdef");
    stream.Seek(4, kSeekBegin);
    // The size falls to 0 while the position stays at 4, a state that Seek would not allow.
    delete[] stream.TakeData();
    char buffer[8] = {};
    EXPECT_EQ(stream.Read(buffer, 8), 0);
    EXPECT_TRUE(stream.IsEof());
    // Asking where it stands leaves it there.
    EXPECT_EQ(stream.GetPosition(), 4);
    // The count stops at zero; a plain size minus position would give -4 here.
    EXPECT_EQ(stream.BytesLeft(), 0);
    EXPECT_EQ(stream.GetPosition(), 4);
    // The next write lands at the kept position, the gap zero-filled as SetSize fills it.
    EXPECT_EQ(stream.Write("xy", 2), 2);
    EXPECT_EQ(ContentOf(stream), std::string("\0\0\0\0xy", 6));

    cMemoryStream appended = StreamOf("abc");
    appended.Seek(3, kSeekBegin);
    delete[] appended.TakeData();
    EXPECT_EQ(appended.GetPosition(), 3);
    cMemoryStream source = StreamOf("12");
    // Copying follows the same rule as writing: three zeros fill the gap, then the 2 copied bytes
    // bring the result to 5.
    EXPECT_EQ(appended.CopyFrom(&source, 2), 5);
    EXPECT_EQ(ContentOf(appended), std::string("\0\0\0" "12", 5));
}

TEST(MemoryStreamTest, CopiesAndReadsFromOtherStreams) {
    cMemoryStream source = StreamOf("0123456789");
    source.Seek(4, kSeekBegin);
    cMemoryStream copy(source);
    EXPECT_EQ(copy.GetPosition(), 4);
    EXPECT_EQ(ContentOf(copy), "0123456789");

    // The cast selects the constructor for any stream over the copy constructor. It takes the
    // whole content although the source stands at 4, and the new stream starts at 0, whereas the
    // copy above kept the position.
    cMemoryStream whole(static_cast<cStream&>(source));
    EXPECT_EQ(whole.GetPosition(), 0);
    EXPECT_EQ(ContentOf(whole), "0123456789");

    cMemoryStream target = StreamOf("ab");
    target.Seek(0, kSeekEnd);
    source.Seek(7, kSeekBegin);
    EXPECT_EQ(target.CopyFrom(&source, 100), 5);  // only what is left after the position
    EXPECT_EQ(ContentOf(target), "ab789");
    // kCopyAll ignores the source position, which is at the end by now, and takes all 10 bytes.
    // The result is the target's end after the copy, 5 + 10 = 15, not the number of bytes copied.
    EXPECT_EQ(target.CopyFrom(&source, kCopyAll), 15);
    EXPECT_EQ(ContentOf(target), "ab7890123456789");
}

TEST(SubStreamTest, ReadsItsWindowOfTheParent) {
    std::string bytes(1000, '\0');
    // The values wrap after 255, so the byte at offset i is i & 0xFF and tells where it was read.
    std::iota(bytes.begin(), bytes.end(), 0);
    cMemoryStream parent = StreamOf(bytes);
    parent.Seek(3, kSeekBegin);
    cSubStream window(&parent, 100, 20);
    EXPECT_EQ(window.GetSize(), 20);
    EXPECT_EQ(window.Seek(15, kSeekBegin), 15);
    unsigned char buffer[50];
    // From 15 in a window of 20 only 5 bytes are left. They are the parent's bytes 115 to 119, as
    // the window begins at 100.
    EXPECT_EQ(window.Read(buffer, 50), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(buffer[i], (115 + i) & 0xFF);
    EXPECT_TRUE(window.IsEof());
    EXPECT_EQ(window.Read(buffer, 50), 0);
    // Reading through the window leaves the parent's own position alone.
    EXPECT_EQ(parent.GetPosition(), 3);
    EXPECT_EQ(window.Write("x", 1), 0);
    EXPECT_EQ(window.Seek(-1, kSeekEnd), 19);
}

TEST(SubStreamTest, AWindowPastTheParentsEndReadsOnlyWhatIsThere) {
    cMemoryStream parent = StreamOf("0123456789");
    cSubStream window(&parent, 8, 100);
    char buffer[100];
    // The window claims 100 bytes, but the parent has only 2 from offset 8 on.
    EXPECT_EQ(window.Read(buffer, 100), 2);
    EXPECT_EQ(window.Read(buffer, 100), 0);
    cSubStream outside(&parent, 50, 10);
    EXPECT_EQ(outside.Read(buffer, 10), 0);
}

class FileStreamTest : public testing::Test {
protected:
    std::string PathOf(const std::string& name) const {
        return platform::ToProgramPath((m_dir.path() / name).string());
    }
    TempDir m_dir;
};

std::vector<std::string> g_logLines;

// The message names the file as the system spells its path and gives the error code in hex
// with the system's own text beside it.
TEST_F(FileStreamTest, AFailedOpenNamesTheNativePathAndTheSystemsReason) {
    m_dir.Write("folder/inside.txt", "x");
    // The code is printed in hex: 15 is the system's error 21, a directory where a file was
    // expected.
    const struct {
        const char* name;
        const char* error;
    } cases[] = {
        {"missing.bin", " error: 2 (No such file or directory)"},
        {"folder", " error: 15 (Is a directory)"},
    };
    for (const auto& c : cases) {
        g_logLines.clear();
        // The hook is set only around the open and removed before the checks, so other log output
        // does not disturb the line count.
        cLog::SetDebugOutput([](const std::string& line) { g_logLines.push_back(line); });
        cFileStream file(PathOf(c.name), kOpenExisting, kAccessRead, kShareRead);
        cLog::SetDebugOutput(nullptr);
        ASSERT_EQ(g_logLines.size(), 1u) << c.name;
        const std::string native = (m_dir.path() / c.name).string();
        EXPECT_NE(g_logLines[0].find("Error: Could not open file: " + native + c.error + "\n"),
                  std::string::npos)
            << g_logLines[0];
    }
}

TEST_F(FileStreamTest, AMissingFileBehavesAsEmpty) {
    g_logLines.clear();
    cLog::SetDebugOutput([](const std::string& line) { g_logLines.push_back(line); });
    cFileStream file(PathOf("missing.bin"), kOpenExisting, kAccessRead, kShareRead);
    cLog::SetDebugOutput(nullptr);
    ASSERT_EQ(g_logLines.size(), 1u);
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(file.GetSize(), 0);
    char buffer[4];
    EXPECT_EQ(file.Read(buffer, 4), 0);
    EXPECT_EQ(file.Write("abcd", 4), 0);
    EXPECT_EQ(file.Seek(10, kSeekBegin), 0);
}

TEST_F(FileStreamTest, WritesSeeksAndCutsLikeAMemoryStream) {
    {
        cFileStream file(PathOf("data.bin"), kCreateAlways, kAccessRead | kAccessWrite, kShareRead);
        EXPECT_EQ(file.Write("0123456789", 10), 10);
        EXPECT_EQ(file.Seek(-3, kSeekEnd), 7);
        // The cut moves the position from 7 to 4, so the next write continues right after 0123.
        file.SetSize(4);
        EXPECT_EQ(file.GetPosition(), 4);
        EXPECT_EQ(file.Write("xy", 2), 2);
    }
    EXPECT_EQ(m_dir.Read("data.bin"), "0123xy");
    // Opened by another letter case, as data made on a case-blind system names it.
    cFileStream file(PathOf("DATA.BIN"), kOpenExisting, kAccessRead, kShareRead);
    cMemoryStream copy(file);
    EXPECT_EQ(ContentOf(copy), "0123xy");
    // The name keeps the spelling used for opening, not the one on disk, and passes to the copy.
    EXPECT_EQ(copy.GetName(), (m_dir.path() / "DATA.BIN").string());
}

TEST_F(FileStreamTest, WindowsOntoOneFileReadFromSeveralThreads) {
    std::string bytes(1 << 16, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = char(i * 7);
    m_dir.Write("pack.bin", bytes);
    cFileStream file(PathOf("pack.bin"), kOpenExisting, kAccessRead, kShareRead);
    std::vector<std::thread> threads;
    std::vector<bool> same(4, false);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            const int size = 1 << 14;
            // Each thread has its own window and so its own position; the file stream behind them
            // is shared, and its reads must not disturb each other.
            cSubStream window(&file, t * size, size);
            std::string read(size, '\0');
            bool ok = true;
            for (int pass = 0; pass < 20 && ok; ++pass) {
                window.Seek(0, kSeekBegin);
                ok = window.Read(read.data(), size) == size && read == bytes.substr(t * size, size);
            }
            same[t] = ok;
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(same, std::vector<bool>(4, true));
}

}  // namespace
