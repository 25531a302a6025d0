#include "core/profiles/profile.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "child_process.h"
#include "core/config.h"
#include "core/log.h"
#include "core/profiles/profile_file.h"
#include "core/profiles/profile_manager.h"
#include "profile_test_support.h"
#include "support/temp_dir.h"

namespace {

using testing_support::Bytes;
using testing_support::RecordingProfile;
using testing_support::TempDir;

TEST(ProfileFile, NameDigitsAreSignedUtf8Bytes) {
    struct Case {
        WString name;
        const char* digits;
    };
    const Case cases[] = {
        {u"ab", "9798"},
        {u"\u0410", "-48-112"},  // Cyrillic capital A, D0 90
        {u"Ab", "6598"},
        {u"../x", "464647120"},
        {u"a\\b", "979298"},
        {u"\U0001F600", "-19-96-67-19-72-128"},  // each surrogate in its three-byte form
        {u"", ""},
    };
    TempDir dir;
    cConfig::Instance()->SetValue("engine_directory", dir.path().string());
    for (const Case& c : cases) {
        EXPECT_EQ(ProfileDigits(c.name), c.digits);
        RecordingProfile profile;
        profile.SetName(c.name);
        EXPECT_EQ(profile.GetFilePath(), dir.path().string() + "\\" + c.digits + ".profile");
    }
}

TEST(ProfileFile, UsableNamesGiveUniqueLegalFileNames) {
    struct Case {
        WString name;
        bool usable;
    };
    const Case cases[] = {
        {u"Player One", true},
        {u"\u0410\u0411", true},
        {u"\U0001F600", true},
        {u"\tO\b", false},  // its digits would be those of "ab"
        {u"line\nbreak", false},
        {WString(1, u'\0'), false},
        {u"", false},          // the list's word for "no current player"
        {u"del\x7F", false},  // the name box drops DEL with the other control characters
        {u"\xD800", false},  // a lone surrogate is written as U+FFFD
        {u"x\xDC00", false},
        {WString(82, u'd'), true},   // 246 digits + ".profile" = 254 bytes
        {WString(83, u'd'), false},  // 257 bytes: more than a file name may hold
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsUsableProfileName(c.name), c.usable) << ProfileDigits(c.name);
    }
}

// The way back from a file name to its player, for lists that are lost: every usable name
// comes back from its digits, and digits no usable name gives come back as nothing.
TEST(ProfileFile, DigitsGiveBackTheNameTheyWereMadeFrom) {
    const WString names[] = {u"ab",         u"Ada",        u"\u0410\u0411", u"\U0001F600x",
                             u"../x",       u"a\\b",       u"\u00e9t\u00e9", u"~ ~",
                             u"d\u0100d",   u"\u07ffz\uffff", WString(82, u'd'),
                             u"\u00ff\u0080d"};
    for (const WString& name : names) {
        EXPECT_EQ(ProfileNameFromDigits(ProfileDigits(name)), name) << ProfileDigits(name);
    }
    const char* const strangers[] = {
        "",           // no name at all
        "12",         // a control character, or two
        "979",        // a cut number
        "-",          "9798-", "97a98", "0", "-0", "097",
        "-48",        // a UTF-8 lead byte alone
        "-112",       // a continuation byte alone
        "-129",       // not a byte
        "128",        "20",  // not a byte; a control character
    };
    for (const char* digits : strangers) {
        EXPECT_EQ(ProfileNameFromDigits(digits), std::nullopt) << digits;
    }
    // Digits of a name too long for a file name: 257 bytes with the extension.
    EXPECT_EQ(ProfileNameFromDigits(ProfileDigits(WString(83, u'd'))), std::nullopt);
}

TEST(Profile, MakeCurrentDeactivatesThePreviousProfile) {
    TempDir dir;
    cConfig::Instance()->SetValue("engine_directory", dir.path().string());
    testing_support::ProfileEvents().clear();
    {
        RecordingProfile a, b;
        a.SetName(u"a");
        b.SetName(u"b");
        a.MakeCurrent();
        a.MakeCurrent();
        b.MakeCurrent();
        EXPECT_EQ(cProfile::GetCurrent(), &b);
        EXPECT_EQ(
            testing_support::ProfileEvents(),
            (std::vector<std::string>{"activate a", "deactivate a", "write a", "activate b"}));
    }
    EXPECT_EQ(cProfile::GetCurrent(), nullptr);
}

std::vector<std::string> g_logLines;

// A saved game that is there but does not open (no read permission, an I/O error) is no empty
// game: it is kept aside as a damaged one is, and no save ever lands on it. A link to itself
// stands for it here, since it fails to open even for root, whom no mode stops.
class ProfileUnopenableFile : public testing::Test {
protected:
    void SetUp() override {
        cConfig::Instance()->SetValue("engine_directory", m_dir.path().string());
        g_logLines.clear();
        cLog::SetDebugOutput([](const std::string& line) { g_logLines.push_back(line); });
    }
    void TearDown() override { cLog::SetDebugOutput(nullptr); }

    // The player of that name, whose saved game is the unopenable file.
    void Plant(const WString& name) {
        m_profile.SetName(name);
        m_file = ProfileDigits(name) + ".profile";
        std::filesystem::create_symlink(m_file, Path(m_file));
    }
    std::filesystem::path Path(const std::string& name) const { return m_dir.path() / name; }
    // What stands at `name` is the unopenable file still: the link, pointing where it did.
    bool IsTheUnopenableFile(const std::string& name) const {
        return std::filesystem::is_symlink(Path(name)) &&
               std::filesystem::read_symlink(Path(name)) == m_file;
    }
    static size_t LogCount(const std::string& text) {
        return size_t(std::ranges::count_if(g_logLines, [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }

    TempDir m_dir;
    RecordingProfile m_profile;
    std::string m_file;
};

TEST_F(ProfileUnopenableFile, IsKeptAsideAndTheNextSaveWritesAFreshGame) {
    Plant(u"A");
    m_profile.progress = 5;
    m_profile.Load();
    EXPECT_EQ(m_profile.progress, 5u);  // nothing was read
    EXPECT_TRUE(IsTheUnopenableFile("65.profile.corrupt"));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(Path("65.profile"))));
    EXPECT_EQ(LogCount("The saved game " + Path("65.profile").string() +
                       " could not be opened (Too many levels of symbolic links); it is kept as " +
                       Path("65.profile.corrupt").string()),
              1u);

    ASSERT_TRUE(m_profile.Save());
    EXPECT_EQ(m_dir.Read("65.profile"), Bytes({5, 0, 0, 0}));
    EXPECT_TRUE(std::filesystem::is_symlink(Path("65.profile.corrupt")));
}

// When it cannot be moved either, it stays where it is and no save of this player replaces it,
// until a later load opens it. The longest name a player may have leaves no room for the
// suffix of a kept copy.
TEST_F(ProfileUnopenableFile, ThatCannotBeKeptAsideIsNeverSavedOver) {
    Plant(WString(82, u'd'));
    m_profile.MakeCurrent();
    EXPECT_FALSE(m_profile.Save());
    m_profile.Deactivate();
    EXPECT_TRUE(IsTheUnopenableFile(m_file));
    EXPECT_FALSE(std::filesystem::exists(Path("temp_file")));
    EXPECT_EQ(LogCount(m_file + " could not be opened (Too many levels of symbolic links) nor "
                                "kept aside"),
              1u);
    EXPECT_EQ(LogCount(m_file + " could not be read; this player's game is not saved over it"), 2u);

    std::filesystem::remove(Path(m_file));
    m_dir.Write(m_file, Bytes({7, 0, 0, 0}));
    m_profile.Load();
    EXPECT_EQ(m_profile.progress, 7u);
    m_profile.progress = 8;
    EXPECT_TRUE(m_profile.Save());
    EXPECT_EQ(m_dir.Read(m_file), Bytes({8, 0, 0, 0}));
}

[[noreturn]] void KillSelf(const std::string&) {
    raise(SIGKILL);
    std::abort();
}

// Runs only in the child started below: saves once, then dies between the complete temporary
// file and its move over the profile.
TEST(ProfileChild, DISABLED_SaveKilledBeforeReplace) {
    const char* folder = std::getenv("GAME_PROFILE_DIR");
    ASSERT_NE(folder, nullptr);
    cConfig::Instance()->SetValue("engine_directory", folder);
    cProfileManager* manager = cProfileManager::Instance();
    manager->Init(testing_support::MakeRecordingProfile, nullptr, 17);
    manager->CreateProfile(u"A");
    manager->SelectProfile(u"A");
    auto* profile = static_cast<RecordingProfile*>(cProfile::GetCurrent());
    profile->progress = 1;
    ASSERT_TRUE(profile->Save());
    profile->progress = 2;
    SetProfileSaveHook(KillSelf);
    profile->Save();
}

TEST(Profile, SaveKilledBeforeReplaceLeavesTheOldFile) {
    TempDir dir;
    const auto result = testing_support::RunTestInChild(
        "ProfileChild.DISABLED_SaveKilledBeforeReplace",
        {{"GAME_PROFILE_DIR", dir.path().string()}}, dir.path() / "output.txt");
    ASSERT_TRUE(result.signaled) << dir.Read("output.txt");
    EXPECT_EQ(result.status, SIGKILL);
    EXPECT_EQ(dir.Read("65.profile"), Bytes({1, 0, 0, 0}));
    EXPECT_EQ(dir.Read("temp_file"), Bytes({2, 0, 0, 0}));

    // The next start finds the profile with the last complete save.
    cConfig::Instance()->SetValue("engine_directory", dir.path().string());
    delete cProfileManager::InstancePointer();
    cProfileManager* manager = cProfileManager::Instance();
    manager->Init(testing_support::MakeRecordingProfile, nullptr, 17);
    ASSERT_NE(cProfile::GetCurrent(), nullptr);
    EXPECT_EQ(static_cast<RecordingProfile*>(cProfile::GetCurrent())->progress, 1u);
    delete manager;
}

}  // namespace
