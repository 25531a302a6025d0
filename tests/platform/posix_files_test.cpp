/*
 * Checks path lookup, folder listing, renaming, the data folder and file opening against real
 * files in a temporary folder. Paths go in as backslash program paths built by ProgramPath, and
 * ResolvePath turns them back into native paths spelled as on disk. The lookup tests need a
 * case-sensitive file system, because names that differ only in case must exist side by side. The
 * data folder test changes the process environment and puts it back at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/folders.h"
#include "platform/native_path.h"
#include "platform/os_file.h"
#include "support/temp_dir.h"

namespace {

using testing_support::TempDir;

std::string ProgramPath(const std::filesystem::path& path) {
    return platform::ToProgramPath(path.string());
}

TEST(ResolvePathTest, FindsEachComponentIgnoringCase) {
    TempDir dir;
    dir.Write("Data/Textures/Wall.PNG", "x");
    const std::string root = ProgramPath(dir.path());
    const std::string expected = (dir.path() / "Data/Textures/Wall.PNG").string();
    EXPECT_EQ(platform::ResolvePath(root + "\\data\\textures\\wall.png"), expected);
    EXPECT_EQ(platform::ResolvePath(root + "\\DATA\\Textures\\WALL.png"), expected);
    EXPECT_EQ(platform::ResolvePath(root + "\\Data\\Textures\\Wall.PNG"), expected);
}

TEST(ResolvePathTest, KeepsTheMissingRestAsGiven) {
    TempDir dir;
    dir.Write("Saves/a.txt", "x");
    const std::string root = ProgramPath(dir.path());
    // Only "saves" exists, so it takes the spelling on disk, while "New" and "File.dat" keep the
    // caller's case. This lets a path to a file not yet created be resolved.
    EXPECT_EQ(platform::ResolvePath(root + "\\saves\\New\\File.dat"),
              (dir.path() / "Saves/New/File.dat").string());
}

TEST(ResolvePathTest, PrefersTheExactNameAndElseTheFirstInByteOrder) {
    TempDir dir;
    dir.Write("abc", "1");
    dir.Write("ABC", "2");
    dir.Write("Abc", "3");
    const std::string root = ProgramPath(dir.path());
    EXPECT_EQ(platform::ResolvePath(root + "\\Abc"), (dir.path() / "Abc").string());
    // "aBC" matches none of the three names exactly. Upper-case letters have lower byte values
    // than lower-case ones, so the order is "ABC", "Abc", "abc" and the first wins, whatever order
    // the files were written in.
    EXPECT_EQ(platform::ResolvePath(root + "\\aBC"), (dir.path() / "ABC").string());
}

TEST(MatchesPatternTest, WildcardsIgnoreCase) {
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    };
    // "*.*" matches "README" although it has no dot, as on Windows. A "?" takes exactly one
    // character: in "w?l.*" it takes the "a", then the "." meets the second "l" and the match
    // fails. Square brackets are plain characters here, not a set as in shell patterns.
    const Case cases[] = {
        {"Wall.PNG", "*.*", true},    {"README", "*.*", true},
        {"Wall.PNG", "*.png", true},  {"Wall.PNG", "wall.png", true},
        {"Wall.PNG", "*.jpg", false}, {"Wall.PNG", "w?ll.*", true},
        {"Wall.PNG", "w?l.*", false}, {"a.b.c", "*.c", true},
        {"abc", "*", true},           {"", "*", true},
        {"abc", "a*b*c*", true},      {"abc", "a*d", false},
        {"[x].txt", "[x].txt", true}, {"x.txt", "[x].txt", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::MatchesPattern(c.name, c.pattern), c.matches)
            << c.name << " against " << c.pattern;
    }
}

TEST(ListFolderTest, SortsByNameAndTellsFolders) {
    TempDir dir;
    dir.Write("zeta.xml", "");
    dir.Write("Alpha.XML", "");
    dir.Write("beta.txt", "");
    dir.Write("sub/inner.xml", "");
    const std::string root = ProgramPath(dir.path());
    // Three files and the folder "sub" make four entries. The listing does not descend, so
    // "inner.xml" is absent, and there are no "." or ".." entries.
    const auto all = platform::ListFolder(root + "\\*.*");
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0].name, "Alpha.XML");
    EXPECT_EQ(all[1].name, "beta.txt");
    EXPECT_EQ(all[2].name, "sub");
    EXPECT_TRUE(all[2].isFolder);
    EXPECT_EQ(all[3].name, "zeta.xml");
    EXPECT_FALSE(all[3].isFolder);

    const auto xml = platform::ListFolder(root + "\\*.xml");
    ASSERT_EQ(xml.size(), 2u);
    EXPECT_EQ(xml[0].name, "Alpha.XML");
    // The pattern's folder is found ignoring case as well.
    EXPECT_EQ(platform::ListFolder(root + "\\SUB\\*.*").size(), 1u);
    // A missing folder gives an empty list, the same result as a folder without matches.
    EXPECT_TRUE(platform::ListFolder(root + "\\missing\\*.*").empty());
}

TEST(RenameTest, NeverReplacesAnExistingTarget) {
    TempDir dir;
    dir.Write("a", "first");
    dir.Write("b", "second");
    const std::string root = ProgramPath(dir.path());
    // The refused rename must also leave "a" in place, since the next rename moves it to "c".
    EXPECT_EQ(platform::RenameFileNoReplace(root + "\\a", root + "\\b"), -1);
    EXPECT_EQ(dir.Read("b"), "second");
    EXPECT_EQ(platform::RenameFileNoReplace(root + "\\a", root + "\\c"), 0);
    EXPECT_EQ(dir.Read("c"), "first");
    // The source comes first and the target second; unlike the rename above, this one overwrites
    // "b".
    EXPECT_TRUE(platform::ReplaceFile(root + "\\c", root + "\\b"));
    EXPECT_EQ(dir.Read("b"), "first");
}

TEST(AppDataFolderTest, FollowsXdgDataHomeElseHome) {
    TempDir dir;
    const char* oldData = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    // The values are copied because setenv may invalidate what getenv returned. The old pointers
    // serve afterwards only to tell an unset variable from an empty one.
    const std::string savedData = oldData ? oldData : "";
    const std::string savedHome = oldHome ? oldHome : "";

    setenv("XDG_DATA_HOME", (dir.path() / "data").c_str(), 1);
    EXPECT_EQ(platform::GetAppDataFolder(), ProgramPath(dir.path() / "data"));
    // The test never makes this folder itself, so the call has to create it and not just name it.
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "data"));

    unsetenv("XDG_DATA_HOME");
    setenv("HOME", (dir.path() / "home").c_str(), 1);
    // With XDG_DATA_HOME unset, the result falls back to .local/share under HOME, and the missing
    // parent folders are created too.
    EXPECT_EQ(platform::GetAppDataFolder(), ProgramPath(dir.path() / "home/.local/share"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "home/.local/share"));

    // An unset variable is removed again instead of being left empty, so later tests in this
    // process see the environment they started with.
    oldData ? setenv("XDG_DATA_HOME", savedData.c_str(), 1) : unsetenv("XDG_DATA_HOME");
    oldHome ? setenv("HOME", savedHome.c_str(), 1) : unsetenv("HOME");
}

TEST(PosixFileTest, DispositionsAndPositionalReads) {
    TempDir dir;
    const std::string path = ProgramPath(dir.path() / "f.bin");
    using platform::FileDisposition;
    const int rw = platform::kFileAccessRead | platform::kFileAccessWrite;

    // Opening a missing file must fail without creating it, or the CreateNew below would find the
    // path taken.
    EXPECT_FALSE(platform::OsFile(path, FileDisposition::OpenExisting, rw).IsOpen());
    {
        // The inner scope ends this object's life before the path is opened again.
        platform::OsFile file(path, FileDisposition::CreateNew, rw);
        ASSERT_TRUE(file.IsOpen());
        EXPECT_EQ(file.Write("0123456789", 10), 10);
    }
    EXPECT_FALSE(platform::OsFile(path, FileDisposition::CreateNew, rw).IsOpen());
    {
        // OpenAlways on an existing file keeps its contents, hence the size of 10.
        platform::OsFile file(path, FileDisposition::OpenAlways, platform::kFileAccessRead);
        EXPECT_EQ(file.GetSize(), 10);
        char bytes[4] = {};
        EXPECT_EQ(file.ReadAt(6, bytes, 4), 4);
        EXPECT_EQ(std::string(bytes, 4), "6789");
        EXPECT_EQ(file.Seek(0, 1), 0);  // the positional read left the position alone
        // Only bytes 8 and 9 are left of the ten, so a read across the end returns the short count
        // 2 instead of an error.
        EXPECT_EQ(file.ReadAt(8, bytes, 4), 2);
    }
    // CreateAlways accepts the existing file but empties it.
    platform::OsFile truncated(path, FileDisposition::CreateAlways, rw);
    EXPECT_EQ(truncated.GetSize(), 0);
}

}  // namespace
