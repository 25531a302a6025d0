/*
 * Tests the profile manager against a real temporary folder: a test plants files, starts a manager
 * over them and compares the resulting bytes, file names, log lines and profile events. The
 * fixture points the engine directory at that folder and captures the log. Start replaces the
 * singleton, so a second Start within one test stands for the next run of the game. Log lines and
 * profile events live outside the fixture and outlast a test, which is why SetUp clears both.
 */
#include "core/profiles/profile_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "core/config.h"
#include "core/files/memory_stream.h"
#include "core/files/stream_io.h"
#include "core/log.h"
#include "core/profiles/profile_file.h"
#include "core/strings.h"
#include "profile_test_support.h"
#include "support/temp_dir.h"

namespace {

using testing_support::Bytes;
using testing_support::ProfileEvents;
using testing_support::RecordingProfile;
using testing_support::TempDir;

constexpr uint32_t kVersion = 17;

// profiles.data for the profiles A and B with B current, byte by byte.
const std::string kListAB = Bytes({'P', 'R', 'F', 'L', 17, 0, 0, 0,   2, 0, 0, 0, 1, 0,   0,
                                   0,   'A', 0,   1,   0,  0, 0, 'B', 0, 1, 0, 0, 0, 'B', 0});

// The static lets the log callback reach the lines without capturing the fixture. It outlives each
// test, so leftovers must be cleared or LogCount would count lines of an earlier one.
std::vector<std::string>& LogLines() {
    static std::vector<std::string> lines;
    return lines;
}

class ProfileManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to be set before Start, because Init already looks for profiles.data in this folder.
        cConfig::Instance()->SetValue("engine_directory", m_dir.path().string());
        ProfileEvents().clear();
        LogLines().clear();
        cLog::SetDebugOutput([](const std::string& line) { LogLines().push_back(line); });
    }
    void TearDown() override {
        // The manager goes while its folder still exists, since m_dir is destroyed only after
        // TearDown. A test that deleted its manager itself relies on the instance pointer being
        // null again here.
        delete cProfileManager::InstancePointer();
        cLog::SetDebugOutput(nullptr);
    }

    // Acts as a restart: the old manager is dropped without saving, and Init on the new one reads
    // whatever the folder holds at that moment. References and profile pointers from an earlier
    // Start dangle afterwards.
    cProfileManager& Start() {
        delete cProfileManager::InstancePointer();
        cProfileManager* manager = cProfileManager::Instance();
        manager->Init(testing_support::MakeRecordingProfile, nullptr, kVersion);
        return *manager;
    }
    std::vector<WString> Names(const cProfileManager& manager) {
        std::vector<WString> names;
        manager.ListProfiles(names);
        return names;
    }
    // The cast holds because Init was given MakeRecordingProfile as the factory for profiles. With
    // no current profile it yields null, so tests check that before reading progress where it is
    // in doubt.
    RecordingProfile* Current() { return static_cast<RecordingProfile*>(cProfile::GetCurrent()); }
    bool Exists(const std::string& name) { return std::filesystem::exists(m_dir.path() / name); }
    // Directory iteration has no fixed order, so the names are sorted by byte to be comparable
    // with a literal list: a minus sign comes before digits, and digits before letters.
    std::vector<std::string> Files() {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_dir.path())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // Empties the folder between the cases of a table.
    void Clear() {
        // Files returns a finished copy of the names, so removing entries does not disturb a
        // running directory iteration. The manager of the previous case stays alive until the next
        // Start.
        for (const std::string& name : Files()) std::filesystem::remove_all(m_dir.path() / name);
        LogLines().clear();
    }
    // How many log lines hold every one of the texts.
    static size_t LogCount(std::initializer_list<std::string> texts) {
        // Texts match as plain substrings, so a search for profiles.data.corrupt also finds a line
        // about profiles.data.corrupt.2. Give the longer name when the two must be told apart.
        size_t count = 0;
        for (const std::string& line : LogLines()) {
            bool all = true;
            for (const std::string& text : texts) all = all && line.find(text) != std::string::npos;
            count += all ? 1 : 0;
        }
        return count;
    }

    TempDir m_dir;
};

// B is created before A, yet the expected bytes hold A first, because the list is written in name
// order and not in order of creation. The current name follows the last profile. A leftover
// temp_file would mean that the finished list was not moved into place.
TEST_F(ProfileManagerTest, ListFileMatchesTheLayoutByteForByte) {
    cProfileManager& manager = Start();
    EXPECT_TRUE(manager.CreateProfile(u"B"));
    EXPECT_TRUE(manager.CreateProfile(u"A"));
    EXPECT_EQ(cProfile::GetCurrent(), nullptr);  // creating does not select
    EXPECT_TRUE(manager.SelectProfile(u"B"));
    EXPECT_EQ(m_dir.Read("profiles.data"), kListAB);
    EXPECT_FALSE(Exists("temp_file"));
}

TEST_F(ProfileManagerTest, LoadsHandWrittenListAndTheCurrentProfilesFile) {
    m_dir.Write("profiles.data", kListAB);
    // A profile's file is named after the decimal UTF-8 bytes of its name, so B, byte 66, owns
    // 66.profile. The body is a little-endian 32-bit progress, here 7.
    m_dir.Write("66.profile", Bytes({7, 0, 0, 0}));
    cProfileManager& manager = Start();
    EXPECT_EQ(Names(manager), (std::vector<WString>{u"A", u"B"}));
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Current()->GetName(), u"B");
    EXPECT_EQ(Current()->progress, 7u);
    // Activation comes before reading, and A, which is listed but not current, causes no event at
    // all.
    EXPECT_EQ(ProfileEvents(), (std::vector<std::string>{"activate B", "read B"}));
}

TEST_F(ProfileManagerTest, ProfileFileHoldsOnlyTheBody) {
    cProfileManager& manager = Start();
    manager.CreateProfile(u"A");
    manager.CreateProfile(u"B");
    manager.SelectProfile(u"A");
    EXPECT_FALSE(Exists("65.profile"));  // a new profile has no file to read
    // Four different bytes make the byte order visible: 0x01020304 must be stored as 4, 3, 2, 1.
    Current()->progress = 0x01020304;
    ProfileEvents().clear();
    manager.SelectProfile(u"B");  // saves A, loads B
    // The old profile is deactivated and written before the new one is activated. There is no
    // "read B" at the end because B has no file yet.
    EXPECT_EQ(ProfileEvents(), (std::vector<std::string>{"deactivate A", "write A", "activate B"}));
    EXPECT_EQ(m_dir.Read("65.profile"), Bytes({4, 3, 2, 1}));
}

TEST_F(ProfileManagerTest, SelectingTheCurrentProfileOnlyRewritesTheList) {
    cProfileManager& manager = Start();
    manager.CreateProfile(u"A");
    manager.SelectProfile(u"A");
    // With the list removed, its return can only come from the repeated selection below, while the
    // empty event list shows that the profile itself was neither saved nor loaded again.
    std::filesystem::remove(m_dir.path() / "profiles.data");
    ProfileEvents().clear();
    EXPECT_TRUE(manager.SelectProfile(u"A"));
    EXPECT_TRUE(ProfileEvents().empty());
    EXPECT_TRUE(Exists("profiles.data"));
    EXPECT_FALSE(manager.SelectProfile(u"nobody"));
}

TEST_F(ProfileManagerTest, CreateRefusesExistingAndUnusableNames) {
    cProfileManager& manager = Start();
    EXPECT_TRUE(manager.CreateProfile(u"a"));
    EXPECT_TRUE(manager.CreateProfile(u"A"));  // case matters: a second profile
    // The bytes are taken after the two successful creations, so the comparison below shows that
    // none of the four refusals touched the list on disk.
    const std::string list = m_dir.Read("profiles.data");
    EXPECT_FALSE(manager.CreateProfile(u"a"));
    EXPECT_FALSE(manager.CreateProfile(u"tab\there"));
    // Each d is byte 100 and takes three digits, so the file name would need 300 digits plus the
    // extension, more than the 255 bytes a file name may hold.
    EXPECT_FALSE(manager.CreateProfile(WString(100, u'd')));
    EXPECT_FALSE(manager.CreateProfile(u""));
    EXPECT_EQ(m_dir.Read("profiles.data"), list);
    // Map order is by code unit: upper case before lower case.
    EXPECT_EQ(Names(manager), (std::vector<WString>{u"A", u"a"}));
    // A profile is written when it is left: the second selection writes 97.profile and the third
    // writes 65.profile. Without the third, A would have no file to find.
    manager.SelectProfile(u"a");
    manager.SelectProfile(u"A");
    manager.SelectProfile(u"a");
    EXPECT_TRUE(Exists("97.profile"));
    EXPECT_TRUE(Exists("65.profile"));
}

// profiles.data for the one profile B, not current.
const std::string kListB = Bytes({'P', 'R', 'F', 'L', 17, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 'B', 0,
                                  0,   0,   0,   0});

// A file where a new player's goes, which no listed player owns, is not that player's game;
// nor is it deleted, as it may be a saved game whose list was lost. Each one keeps a name of
// its own.
TEST_F(ProfileManagerTest, CreateKeepsAStaleFileOfTheSameNameAside) {
    // The readable list matters here: with no list, 65.profile would bring A back as a player, and
    // creating A would then be refused.
    m_dir.Write("profiles.data", kListB);
    // This copy already holds the first name for kept files, so the stale profile has to take
    // 65.profile.old.2 and must leave these bytes alone.
    m_dir.Write("65.profile.old", Bytes({8, 8, 8, 8}));
    m_dir.Write("65.profile", Bytes({9, 9, 9, 9}));
    cProfileManager& manager = Start();
    ASSERT_TRUE(manager.CreateProfile(u"A"));
    EXPECT_FALSE(Exists("65.profile"));
    EXPECT_EQ(m_dir.Read("65.profile.old"), Bytes({8, 8, 8, 8}));
    EXPECT_EQ(m_dir.Read("65.profile.old.2"), Bytes({9, 9, 9, 9}));
    EXPECT_EQ(LogCount({"65.profile belonged to no listed player", "65.profile.old.2"}), 1u);
    manager.SelectProfile(u"A");
    // Zero shows that the new player did not pick up the stale bytes, which would have given
    // 0x09090909.
    EXPECT_EQ(Current()->progress, 0u);
}

TEST_F(ProfileManagerTest, RenameMovesTheFileAndTheListEntry) {
    cProfileManager& manager = Start();
    manager.CreateProfile(u"A");
    manager.CreateProfile(u"B");
    manager.SelectProfile(u"A");
    Current()->progress = 5;
    // Saved explicitly so that 65.profile exists on disk and the rename has a file to move.
    Current()->Save();
    m_dir.Write("67.profile", Bytes({1, 1, 1, 1}));  // stale file where C's will go

    // These are refused in turn because the target name is taken, the source is not listed, and
    // the new name holds a control character. The checks after the successful rename also show
    // that they left A in place.
    EXPECT_FALSE(manager.RenameProfile(u"A", u"B"));
    EXPECT_FALSE(manager.RenameProfile(u"X", u"Y"));
    EXPECT_FALSE(manager.RenameProfile(u"A", u"bad\nname"));
    EXPECT_TRUE(manager.RenameProfile(u"A", u"C"));

    EXPECT_EQ(Names(manager), (std::vector<WString>{u"B", u"C"}));
    EXPECT_EQ(Current()->GetName(), u"C");
    EXPECT_FALSE(Exists("65.profile"));
    EXPECT_EQ(m_dir.Read("67.profile"), Bytes({5, 0, 0, 0}));
    EXPECT_EQ(m_dir.Read("67.profile.old"), Bytes({1, 1, 1, 1}));
    const std::string list = m_dir.Read("profiles.data");
    // The last six bytes are the current name, a four-byte length of 1 and one two-byte unit. They
    // must follow the rename, or the next start would look for A and select nobody.
    EXPECT_EQ(list.substr(list.size() - 6), Bytes({1, 0, 0, 0, 'C', 0}));
}

// A was never selected or saved, so there is no file to move to 67.profile. The stale file there
// must still be moved aside, or C would load it as its own game.
TEST_F(ProfileManagerTest, RenameWithoutAFileKeepsAStaleOneAside) {
    cProfileManager& manager = Start();
    manager.CreateProfile(u"A");
    m_dir.Write("67.profile", Bytes({1, 1, 1, 1}));
    EXPECT_TRUE(manager.RenameProfile(u"A", u"C"));
    EXPECT_FALSE(Exists("67.profile"));
    EXPECT_EQ(m_dir.Read("67.profile.old"), Bytes({1, 1, 1, 1}));
}

TEST_F(ProfileManagerTest, DeletingTheCurrentProfileLeavesNoneAndRemovesItsFile) {
    cProfileManager& manager = Start();
    manager.CreateProfile(u"A");
    manager.CreateProfile(u"B");
    manager.SelectProfile(u"A");
    // Puts 65.profile on disk, so that its absence after the deletion proves something.
    Current()->Save();
    ProfileEvents().clear();
    EXPECT_TRUE(manager.DeleteProfile(u"A"));
    EXPECT_FALSE(manager.DeleteProfile(u"A"));
    EXPECT_EQ(cProfile::GetCurrent(), nullptr);
    EXPECT_TRUE(ProfileEvents().empty());  // destroyed without saving
    EXPECT_FALSE(Exists("65.profile"));
    // One profile remains, and the closing zero length is an empty current name, meaning that
    // nobody is selected.
    EXPECT_EQ(m_dir.Read("profiles.data"),
              Bytes({'P', 'R', 'F', 'L', 17, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 'B', 0, 0, 0, 0, 0}));
}

// A version that differs may be one flipped byte: what the list held is set aside, with a
// log line, and the next start does not take it back.
TEST_F(ProfileManagerTest, AnotherVersionSetsTheListAndEveryProfileFileAside) {
    std::string list = kListAB;
    // Byte 4 is the low byte of the version, right after the four magic bytes, so this turns 17
    // into 16 and leaves the rest of the list readable.
    list[4] = 16;
    m_dir.Write("profiles.data", list);
    m_dir.Write("65.profile", Bytes({1, 0, 0, 0}));
    m_dir.Write("-48-112.profile", Bytes({2, 0, 0, 0}));
    // Occupies the name that 65.profile would get when set aside, which forces the suffix .2 and
    // shows that an earlier copy is not overwritten.
    m_dir.Write("65.profile.discarded", Bytes({3, 0, 0, 0}));
    m_dir.Write("notes.txt", "keep");
    cProfileManager& manager = Start();
    EXPECT_TRUE(Names(manager).empty());
    EXPECT_EQ(cProfile::GetCurrent(), nullptr);
    EXPECT_EQ(Files(), (std::vector<std::string>{"-48-112.profile.discarded",
                                                 "65.profile.discarded", "65.profile.discarded.2",
                                                 "notes.txt", "profiles.data.discarded"}));
    EXPECT_EQ(m_dir.Read("profiles.data.discarded"), list);
    EXPECT_EQ(m_dir.Read("65.profile.discarded"), Bytes({3, 0, 0, 0}));
    EXPECT_EQ(m_dir.Read("65.profile.discarded.2"), Bytes({1, 0, 0, 0}));
    EXPECT_EQ(LogCount({"is of version 16, not 17"}), 1u);
    EXPECT_EQ(LogCount({"-48-112.profile is kept as", "-48-112.profile.discarded"}), 1u);
    // A start without a list rebuilds it from files ending in .profile. The copies now end in
    // .discarded or .discarded.2, so they bring nobody back.
    EXPECT_TRUE(Names(Start()).empty());
}

TEST_F(ProfileManagerTest, DamagedListIsKeptAsideAndItsPlayersComeBackFromTheirFiles) {
    const std::string header = Bytes({'P', 'R', 'F', 'L', 17, 0, 0, 0});
    const std::string nameA = Bytes({1, 0, 0, 0, 'A', 0});
    // The cases break off at successive parts of the layout: magic, version, count, a name, the
    // current name. The last one claims a current name of 0x7FFFFFFF units with no data behind it,
    // so a length has to be checked against what is left in the stream.
    const std::string cases[] = {
        "",
        "PRF",
        "PRFL",
        Bytes({'P', 'R', 'F', 'L', 17, 0}),                    // version cut short
        Bytes({'L', 'F', 'R', 'P', 17, 0, 0, 0, 0, 0, 0, 0}),  // foreign magic
        header + Bytes({0xFF, 0xFF, 0xFF, 0xFF}),              // count far past the end
        header + Bytes({2, 0, 0, 0}) + nameA + Bytes({100, 0, 0, 0, 'B', 0}),  // name past the end
        header + Bytes({1, 0, 0, 0}) + nameA,                                  // no current name
        header + Bytes({1, 0, 0, 0}) + Bytes({0xFF, 0xFF, 0xFF, 0x7F}),
    };
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        Clear();
        m_dir.Write("profiles.data", bytes);
        // The only source A can come back from in each case, since even a list that still holds A
        // in full is not used once it proves damaged.
        m_dir.Write("65.profile", Bytes({3, 0, 0, 0}));
        cProfileManager& manager = Start();
        EXPECT_EQ(Names(manager), std::vector<WString>{u"A"});
        EXPECT_EQ(cProfile::GetCurrent(), nullptr);
        EXPECT_EQ(m_dir.Read("65.profile"), Bytes({3, 0, 0, 0}));
        EXPECT_EQ(m_dir.Read("profiles.data.corrupt"), bytes);
        EXPECT_EQ(LogCount({"is damaged; it is kept as", "profiles.data.corrupt"}), 1u);
        EXPECT_EQ(LogCount({"The player \"A\" is listed again", "65.profile"}), 1u);
        // The rebuilt list is saved at once.
        EXPECT_EQ(m_dir.Read("profiles.data"), header + Bytes({1, 0, 0, 0}) + nameA + Bytes({0, 0, 0, 0}));
    }
}

TEST_F(ProfileManagerTest, EveryCutOfAGoodListIsDamageNotAVersionChange) {
    // Runs from the empty file to one byte short of the whole list. Lengths 5 to 7 cut the version
    // itself, and that must count as damage, because a version change would set 66.profile aside
    // too.
    for (size_t length = 0; length < kListAB.size(); ++length) {
        SCOPED_TRACE(length);
        Clear();
        m_dir.Write("profiles.data", kListAB.substr(0, length));
        m_dir.Write("66.profile", Bytes({7, 0, 0, 0}));
        cProfileManager& manager = Start();
        // Only B has a file. A is lost even for cuts that still contain its entry, such as the
        // first 18 bytes, which shows that a damaged list is not used in part.
        EXPECT_EQ(Names(manager), std::vector<WString>{u"B"});
        EXPECT_EQ(m_dir.Read("66.profile"), Bytes({7, 0, 0, 0}));
        EXPECT_TRUE(Exists("profiles.data.corrupt"));
    }
}

// A player whose list is damaged types their name again and goes on with their saved game.
TEST_F(ProfileManagerTest, ADamagedListNeverCostsASavedGame) {
    // Twenty bytes hold the 12 up to and including the count, the 6 of A's entry, and half of the
    // length of B's name.
    m_dir.Write("profiles.data", kListAB.substr(0, 20));
    m_dir.Write("6510097.profile", Bytes({7, 0, 0, 0}));  // "Ada"
    cProfileManager& manager = Start();
    // What the name box does with a name: create it, or choose it when it exists.
    manager.CreateProfile(u"Ada");
    // The creation above is refused, as Ada is already back from the file name: 65, 100 and 97 are
    // the bytes of "Ada". Its result is ignored because selecting works in either case.
    ASSERT_TRUE(manager.SelectProfile(u"Ada"));
    EXPECT_EQ(Current()->progress, 7u);
    EXPECT_EQ(m_dir.Read("6510097.profile"), Bytes({7, 0, 0, 0}));
}

// Damaged twice: the second kept copy takes a name of its own, and the log says which.
TEST_F(ProfileManagerTest, AKeptListIsNeverReplacedByTheNextOne) {
    m_dir.Write("profiles.data", "first damage");
    Start();
    m_dir.Write("profiles.data", "second damage");
    Start();
    EXPECT_EQ(m_dir.Read("profiles.data.corrupt"), "first damage");
    EXPECT_EQ(m_dir.Read("profiles.data.corrupt.2"), "second damage");
    // The log is not cleared between the two starts, so the suffix .2 is what singles out the
    // second message.
    EXPECT_EQ(LogCount({"is damaged; it is kept as", "profiles.data.corrupt.2"}), 1u);
}

// Only a file whose name is the digits of a name the list could hold brings a player back;
// kept copies and strangers stay as they are.
TEST_F(ProfileManagerTest, WithoutAListThePlayersComeBackFromFilesNamedAfterThem) {
    // In turn: no digits at all, a number that can only mean control characters, a value below the
    // -128 a signed byte can hold, and a kept copy whose extension is not .profile.
    const char* const strangers[] = {"notes.profile", "12.profile", "-200.profile",
                                     "9798.profile.corrupt"};
    for (const char* file : strangers) m_dir.Write(file, "x");
    m_dir.Write("9798.profile", Bytes({1, 0, 0, 0}));
    // Bytes above 127 are written as signed numbers: 0xD0 is 208 - 256 = -48 and 0x90 is 144 - 256
    // = -112, together the UTF-8 form of U+0410.
    m_dir.Write("-48-112.profile", Bytes({2, 0, 0, 0}));
    cProfileManager& manager = Start();
    EXPECT_EQ(Names(manager), (std::vector<WString>{u"ab", u"\u0410"}));
    EXPECT_EQ(cProfile::GetCurrent(), nullptr);
    for (const char* file : strangers) EXPECT_EQ(m_dir.Read(file), "x") << file;
    EXPECT_EQ(LogCount({"notes.profile is not named after a player"}), 1u);
    EXPECT_EQ(LogCount({"12.profile is not named after a player"}), 1u);
    EXPECT_TRUE(Exists("profiles.data"));
}

// An empty folder is an ordinary first run and not a damaged list, so there must be no warning, no
// kept copy and no empty profiles.data.
TEST_F(ProfileManagerTest, TheFirstStartListsNobodyAndWritesNothing) {
    cProfileManager& manager = Start();
    EXPECT_TRUE(Names(manager).empty());
    EXPECT_TRUE(Files().empty());
    EXPECT_TRUE(LogLines().empty());
}

// A list written elsewhere may name players the name box could never make; the list takes
// only the names CreateProfile takes, so every listed player can be saved.
TEST_F(ProfileManagerTest, AListLeavesOutNamesCreateProfileRefuses) {
    // The first three are usable: slashes and dots turn into digits, and the emoji is a complete
    // surrogate pair. The other five are too long, hold a tab, are empty, hold DEL, or are half a
    // surrogate pair.
    const std::vector<WString> names = {u"a/b", u"..", u"\U0001F600", WString(300, u'x'),
                                        u"tab\there", u"", u"del\x7F", WString(1, u'\xD800')};
    cMemoryStream stream;
    WriteUint32(stream, cProfileManager::kListMagic);
    WriteUint32(stream, kVersion);
    WriteUint32(stream, uint32_t(names.size()));
    for (const WString& name : names) WriteWString(stream, name);
    WriteWString(stream, WString(300, u'x'));
    // The stream holds binary data with zero bytes, so the size is passed along; built from the
    // pointer alone, the string would end at the first zero.
    m_dir.Write("profiles.data", std::string(stream.GetData(), size_t(stream.GetSize())));
    const std::vector<WString> listed = Names(Start());
    EXPECT_EQ(listed, (std::vector<WString>{u"..", u"a/b", u"\U0001F600"}));
    EXPECT_EQ(cProfile::GetCurrent(), nullptr);  // the current name was one left out
    // Five log lines for five profile entries: the refused current name, though just as long as
    // one of them, adds none with both texts.
    EXPECT_EQ(LogCount({"that cannot be used", "that player is left out"}), 5u);
    EXPECT_EQ(LogCount({"is loaded: 3 players"}), 1u);

    // A list of nothing but empty names names a few of them and counts the rest.
    Clear();
    cMemoryStream flood;
    WriteUint32(flood, cProfileManager::kListMagic);
    WriteUint32(flood, kVersion);
    WriteUint32(flood, 1000);
    for (int i = 0; i < 1000; ++i) WriteWString(flood, u"");
    WriteWString(flood, u"");
    m_dir.Write("profiles.data", std::string(flood.GetData(), size_t(flood.GetSize())));
    EXPECT_TRUE(Names(Start()).empty());
    // Ten names are logged one by one and the other 990 share a single line, which keeps a bad
    // list from flooding the log.
    EXPECT_EQ(LogCount({"that player is left out"}), 10u);
    EXPECT_EQ(LogCount({"names 990 more players that cannot be used"}), 1u);
    EXPECT_LT(LogLines().size(), 15u);

    Clear();
    cProfileManager& fresh = Start();
    for (const WString& name : names) {
        // Ties the two paths together: CreateProfile must accept exactly the names that loading
        // kept. The folder was cleared and the names differ from each other, so a refusal cannot
        // come from a duplicate.
        EXPECT_EQ(fresh.CreateProfile(name), std::ranges::count(listed, name) == 1)
            << WideToUtf8(name);
    }
}

TEST_F(ProfileManagerTest, ListQuirksLoadWithoutHarm) {
    const std::string header = Bytes({'P', 'R', 'F', 'L', 17, 0, 0, 0});
    // A repeated name keeps one profile; a current name that is not listed selects nobody.
    m_dir.Write("profiles.data", header + Bytes({2, 0, 0, 0,   1, 0, 0, 0, 'A', 0,   1,
                                                 0, 0, 0, 'A', 0, 1, 0, 0, 0,   'Q', 0}));
    // The file is well formed, so neither the second A nor the unlisted Q counts as damage.
    cProfileManager& manager = Start();
    EXPECT_EQ(Names(manager), (std::vector<WString>{u"A"}));
    EXPECT_EQ(cProfile::GetCurrent(), nullptr);
}

TEST_F(ProfileManagerTest, FailedSaveKeepsTheOldFile) {
    cProfileManager& manager = Start();
    manager.CreateProfile(u"A");
    manager.SelectProfile(u"A");
    Current()->progress = 1;
    ASSERT_TRUE(Current()->Save());
    // A folder where the temporary file should go makes every write fail.
    std::filesystem::create_directory(m_dir.path() / "temp_file");
    Current()->progress = 2;
    // The new content goes to temp_file first and replaces the profile only once complete, so
    // failing at that step leaves the bytes of progress 1 untouched.
    EXPECT_FALSE(Current()->Save());
    EXPECT_FALSE(manager.SaveList());
    EXPECT_EQ(m_dir.Read("65.profile"), Bytes({1, 0, 0, 0}));
    // Four bytes each for magic, version and count, then two names of 4 + 2 bytes: 12 + 12 = 24.
    EXPECT_EQ(m_dir.Read("profiles.data").size(), 24u);  // "PRFL", 17, 1, "A", current "A"
}

TEST_F(ProfileManagerTest, DestroyingTheManagerSavesNothing) {
    cProfileManager& manager = Start();
    manager.CreateProfile(u"A");
    manager.SelectProfile(u"A");
    ProfileEvents().clear();
    // Unsaved progress is dropped, so whoever shuts the game down has to save first. TearDown
    // deletes through the instance pointer once more, which requires the destructor to have reset
    // it.
    delete &manager;
    EXPECT_TRUE(ProfileEvents().empty());
    EXPECT_EQ(cProfile::GetCurrent(), nullptr);
}

// Keeps a number of its own in the list, between the version and the profile count.
class RecordingListener : public cProfileListener {
public:
    // Keeps a reference, so the vector must live as long as anything is noted. In the test below
    // it is gone before TearDown deletes the last manager, so destruction must not report events.
    explicit RecordingListener(std::vector<std::string>& events) : m_events(events) {}
    void WriteData(cStream& stream) override { WriteUint32(stream, 0xA1B2C3D4); }
    // Has to consume exactly the four bytes WriteData produced, because the profile count follows
    // directly and would otherwise be read from the wrong place.
    void ReadData(cStream& stream) override {
        uint32_t value = 0;
        ReadUint32(stream, value);
        m_events.push_back("read " + std::to_string(value));
    }
    void Created(cProfile* profile) override { Note("created", profile); }
    // The profile already carries its new name at this call, which is why the old one is passed
    // separately. The temporary string lives until Note returns, and Note copies it.
    void Renamed(cProfile* profile, const WString& oldName) override {
        Note(("renamed " + WideToUtf8(oldName) + " to").c_str(), profile);
    }
    void Deleted(cProfile* profile) override { Note("deleted", profile); }

private:
    // Reads the name from the profile, so a deleted profile must still be alive when Deleted is
    // called.
    void Note(const char* what, cProfile* profile) {
        m_events.push_back(std::string(what) + " " + WideToUtf8(profile->GetName()));
    }
    std::vector<std::string>& m_events;
};

TEST_F(ProfileManagerTest, ListenerIsToldOfChangesAndKeepsItsDataInTheList) {
    std::vector<std::string> events;
    // Start passes no listener, so this test sets up the manager by hand.
    cProfileManager* manager = cProfileManager::Instance();
    manager->Init(testing_support::MakeRecordingProfile, new RecordingListener(events), kVersion);
    manager->CreateProfile(u"A");
    manager->RenameProfile(u"A", u"B");
    manager->CreateProfile(u"C");
    manager->DeleteProfile(u"C");
    // Nothing was read at first, because ReadData is called only when there is a list to load.
    EXPECT_EQ(events,
              (std::vector<std::string>{"created A", "renamed A to B", "created C", "deleted C"}));
    EXPECT_EQ(m_dir.Read("profiles.data"),
              Bytes({'P', 'R', 'F', 'L', 17, 0, 0, 0,   0xD4, 0xC3, 0xB2, 0xA1, 1,
                     0,   0,   0,   1,   0,  0, 0, 'B', 0,    0,    0,    0,    0}));
    events.clear();
    delete manager;  // deletes the listener with it
    manager = cProfileManager::Instance();
    manager->Init(testing_support::MakeRecordingProfile, new RecordingListener(events), kVersion);
    // 2712847316 is 0xA1B2C3D4 in decimal. Loading B from the list is not reported as a creation,
    // so this is the only event.
    EXPECT_EQ(events, (std::vector<std::string>{"read 2712847316"}));
    EXPECT_EQ(Names(*manager), (std::vector<WString>{u"B"}));
}

TEST_F(ProfileManagerTest, HostileNamesStayInsideTheProfileFolder) {
    cProfileManager& manager = Start();
    // As raw file names these would climb out of the folder, name an absolute path, act as a
    // wildcard or stand for a home folder. As digits they become plain names, ".." for example
    // 4646.profile.
    const WString names[] = {u"..",         u"../../escape", u"a/b\\c", u"/etc/passwd",
                             u"\U0001F600", u"*.profile",    u"~"};
    for (const WString& name : names) {
        ASSERT_TRUE(manager.CreateProfile(name));
        ASSERT_TRUE(manager.SelectProfile(name));
        Current()->Save();
    }
    for (const std::string& file : Files()) {
        EXPECT_TRUE(file == "profiles.data" ||
                    std::regex_match(file, std::regex(R"([-0-9]+\.profile)")))
            << file;
    }
    // One file per name plus the list, so no two names shared a file and nothing was written
    // elsewhere in place of one.
    EXPECT_EQ(Files().size(), std::size(names) + 1);
    EXPECT_TRUE(manager.DeleteProfile(u"*.profile"));
    // One file fewer: the star was taken as a character of the name and did not match the other
    // profiles.
    EXPECT_EQ(Files().size(), std::size(names));
}

}  // namespace
