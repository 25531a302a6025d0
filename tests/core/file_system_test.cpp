/*
 * Runs the file helpers on real files in a temporary folder: making folder trees, listing,
 * changing the current folder, renaming, removing and saving. The helpers take program paths, with
 * backslashes and any letter case, while the checks go through std::filesystem with native ones.
 * PathOf turns a name inside the temporary folder into a program path.
 */
#include "core/files/file_system.h"

#include <gtest/gtest.h>

#include "core/files/folder_listing.h"
#include "core/log.h"
#include "platform/native_path.h"
#include "support/temp_dir.h"

namespace {

using testing_support::TempDir;

class FileSystemTest : public testing::Test {
protected:
    std::string PathOf(const std::string& relative) const {
        return platform::ToProgramPath((m_dir.path() / relative).string());
    }
    TempDir m_dir;
};

TEST_F(FileSystemTest, CreateDirectoryTreeMakesEveryMissingFolder) {
    m_dir.Write("Existing/keep.txt", "x");
    // "existing" must be matched to the folder "Existing" already on disk. On a file system that
    // tells case apart, a second folder would otherwise appear beside it.
    CreateDirectoryTree(PathOf("existing\\Quenby's games\\lk4"));
    EXPECT_TRUE(std::filesystem::is_directory(m_dir.path() / "Existing/Quenby's games/lk4"));
    CreateDirectoryTree(PathOf("existing\\Quenby's games\\lk4"));  // already there: nothing
    EXPECT_EQ(m_dir.Read("Existing/keep.txt"), "x");
    CreateDirectoryTree("");
}

TEST_F(FileSystemTest, FolderListingSplitsFoldersAndFiles) {
    m_dir.Write("res/b.XML", "");
    m_dir.Write("res/a.png", "");
    m_dir.Write("res/sub/c.xml", "");
    // The listing does not go down into "sub", so c.xml is missing from the count. Files come out
    // as a.png, then b.XML, whose extension is given in lower case.
    const FolderListing all(PathOf("RES\\*.*"));
    EXPECT_EQ(all.folders, std::vector<std::string>{"sub"});
    ASSERT_EQ(all.files.size(), 2u);
    EXPECT_EQ(all.files[0].base, "a");
    EXPECT_EQ(all.files[1].extension, "xml");
    EXPECT_EQ(all.files[1].folder, "");
    EXPECT_EQ(FolderListing(PathOf("res\\B.xml")).files.size(), 1u);
    EXPECT_TRUE(FolderListing(PathOf("res\\missing.xml")).files.empty());
}

TEST_F(FileSystemTest, PushAndPopDirectory) {
    m_dir.Write("scan/inner/x.txt", "");
    // The current folder belongs to the whole process, so both pushes must be popped before the
    // test ends.
    const std::string start = GetCurrentFolder();
    PushDirectory(PathOf("scan"));
    // A relative name counts from the folder pushed before it.
    PushDirectory("inner");
    EXPECT_EQ(GetCurrentFolder(), PathOf("scan\\inner"));
    EXPECT_EQ(FolderListing("*.*").files.size(), 1u);
    PopDirectory();
    EXPECT_EQ(GetCurrentFolder(), PathOf("scan"));
    PopDirectory();
    EXPECT_EQ(GetCurrentFolder(), start);
    PopDirectory();  // an empty stack: nothing
    EXPECT_EQ(GetCurrentFolder(), start);
}

TEST_F(FileSystemTest, RenameAndRemove) {
    m_dir.Write("old.dat", "1");
    m_dir.Write("taken.dat", "2");
    // An existing target makes the rename fail; the POSIX rename call would replace it silently.
    EXPECT_EQ(RenameFile(PathOf("old.dat"), PathOf("taken.dat")), -1);
    EXPECT_EQ(RenameFile(PathOf("OLD.dat"), PathOf("new.dat")), 0);
    EXPECT_EQ(m_dir.Read("new.dat"), "1");
    RemoveFile(PathOf("new.dat"));
    // Removing a file that is already gone does nothing.
    RemoveFile(PathOf("new.dat"));
    EXPECT_FALSE(std::filesystem::exists(m_dir.path() / "new.dat"));
}

TEST_F(FileSystemTest, SaveFileSafelyReplacesWholeOrNotAtAll) {
    m_dir.Write("settings.xml", "old");
    // 11 is the length of "new content" in bytes.
    EXPECT_TRUE(SaveFileSafely(PathOf("settings.xml"), "new content", 11));
    EXPECT_EQ(m_dir.Read("settings.xml"), "new content");
    EXPECT_FALSE(std::filesystem::exists(m_dir.path() / "settings.xml.tmp"));
    EXPECT_FALSE(SaveFileSafely(PathOf("no\\such\\folder\\settings.xml"), "x", 1));
}

// What the player can mend is in the log line: the disk is full, the folder is gone.
TEST_F(FileSystemTest, AFailedSaveNamesTheReasonAndKeepsTheOldFile) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    m_dir.Write("settings.xml", "old");
    // Whatever goes to the temporary file lands on a device that is always full.
    std::filesystem::create_symlink("/dev/full", m_dir.path() / "settings.xml.tmp");
    const struct {
        const char* file;
        const char* reason;
    } kCases[] = {{"settings.xml", "No space left on device"},
                  {"gone\\settings.xml", "No such file or directory"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.file);
        // Static, so that the lambda below can use it without a capture. It is cleared for each
        // case, as it outlives the loop.
        static std::string logged;
        logged.clear();
        cLog::SetDebugOutput([](const std::string& line) { logged += line; });
        EXPECT_FALSE(SaveFileSafely(PathOf(c.file), "new content", 11));
        // Taken out before the checks, so that later log lines do not go to this test's string.
        cLog::SetDebugOutput(nullptr);
        EXPECT_NE(logged.find(std::string("Could not save file: ") +
                              platform::ToNativePath(PathOf(c.file)) + " (" + c.reason + ")"),
                  std::string::npos)
            << logged;
    }
    EXPECT_EQ(m_dir.Read("settings.xml"), "old");
    // The temporary name was a link to the device, which must itself survive the failed save.
    EXPECT_TRUE(std::filesystem::exists("/dev/full"));
}

TEST_F(FileSystemTest, ProgramFoldersUseBackslashes) {
    EXPECT_EQ(GetExeFolder().find('/'), std::string::npos);
    // An absolute path starts with the root, so its first character becomes a backslash too.
    EXPECT_EQ(GetExeFolder().front(), '\\');
    EXPECT_EQ(GetCurrentFolder().find('/'), std::string::npos);
}

}  // namespace
