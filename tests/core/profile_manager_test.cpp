#include "core/profiles/profile_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "core/config.h"
#include "core/files/stream_io.h"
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

class ProfileManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        cConfig::Instance()->SetValue("engine_directory", m_dir.path().string());
        ProfileEvents().clear();
    }
    void TearDown() override { delete cProfileManager::InstancePointer(); }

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
    RecordingProfile* Current() { return static_cast<RecordingProfile*>(cProfile::GetCurrent()); }
    bool Exists(const std::string& name) { return std::filesystem::exists(m_dir.path() / name); }
    std::vector<std::string> Files() {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_dir.path())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    TempDir m_dir;
};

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
    m_dir.Write("66.profile", Bytes({7, 0, 0, 0}));
    cProfileManager& manager = Start();
    EXPECT_EQ(Names(manager), (std::vector<WString>{u"A", u"B"}));
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Current()->GetName(), u"B");
    EXPECT_EQ(Current()->progress, 7u);
    EXPECT_EQ(ProfileEvents(), (std::vector<std::string>{"activate B", "read B"}));
}

TEST_F(ProfileManagerTest, ProfileFileHoldsOnlyTheBody) {
    cProfileManager& manager = Start();
    manager.CreateProfile(u"A");
    manager.CreateProfile(u"B");
    manager.SelectProfile(u"A");
    EXPECT_FALSE(Exists("65.profile"));  // a new profile has no file to read
    Current()->progress = 0x01020304;
    ProfileEvents().clear();
    manager.SelectProfile(u"B");  // saves A, loads B
    EXPECT_EQ(ProfileEvents(), (std::vector<std::string>{"deactivate A", "write A", "activate B"}));
    EXPECT_EQ(m_dir.Read("65.profile"), Bytes({4, 3, 2, 1}));
}

TEST_F(ProfileManagerTest, SelectingTheCurrentProfileOnlyRewritesTheList) {
    cProfileManager& manager = Start();
    manager.CreateProfile(u"A");
    manager.SelectProfile(u"A");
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
    const std::string list = m_dir.Read("profiles.data");
    EXPECT_FALSE(manager.CreateProfile(u"a"));
    EXPECT_FALSE(manager.CreateProfile(u"tab\there"));
    EXPECT_FALSE(manager.CreateProfile(WString(100, u'd')));
    EXPECT_EQ(m_dir.Read("profiles.data"), list);
    // Map order is by code unit: upper case before lower case.
    EXPECT_EQ(Names(manager), (std::vector<WString>{u"A", u"a"}));
    manager.SelectProfile(u"a");
    manager.SelectProfile(u"A");
    manager.SelectProfile(u"a");
    EXPECT_TRUE(Exists("97.profile"));
    EXPECT_TRUE(Exists("65.profile"));
}

TEST_F(ProfileManagerTest, CreateDeletesAStaleFileOfTheSameName) {
    m_dir.Write("65.profile", Bytes({9, 9, 9, 9}));
    cProfileManager& manager = Start();
    manager.CreateProfile(u"A");
    EXPECT_FALSE(Exists("65.profile"));
    manager.SelectProfile(u"A");
    EXPECT_EQ(Current()->progress, 0u);
}

TEST_F(ProfileManagerTest, RenameMovesTheFileAndTheListEntry) {
    cProfileManager& manager = Start();
    manager.CreateProfile(u"A");
    manager.CreateProfile(u"B");
    manager.SelectProfile(u"A");
    Current()->progress = 5;
    Current()->Save();
    m_dir.Write("67.profile", Bytes({1, 1, 1, 1}));  // stale file where C's will go

    EXPECT_FALSE(manager.RenameProfile(u"A", u"B"));
    EXPECT_FALSE(manager.RenameProfile(u"X", u"Y"));
    EXPECT_FALSE(manager.RenameProfile(u"A", u"bad\nname"));
    EXPECT_TRUE(manager.RenameProfile(u"A", u"C"));

    EXPECT_EQ(Names(manager), (std::vector<WString>{u"B", u"C"}));
    EXPECT_EQ(Current()->GetName(), u"C");
    EXPECT_FALSE(Exists("65.profile"));
    EXPECT_EQ(m_dir.Read("67.profile"), Bytes({5, 0, 0, 0}));
    const std::string list = m_dir.Read("profiles.data");
    EXPECT_EQ(list.substr(list.size() - 6), Bytes({1, 0, 0, 0, 'C', 0}));
}

TEST_F(ProfileManagerTest, RenameWithoutAFileClearsAStaleOne) {
    cProfileManager& manager = Start();
    manager.CreateProfile(u"A");
    m_dir.Write("67.profile", Bytes({1, 1, 1, 1}));
    EXPECT_TRUE(manager.RenameProfile(u"A", u"C"));
    EXPECT_FALSE(Exists("67.profile"));
}

TEST_F(ProfileManagerTest, DeletingTheCurrentProfileLeavesNoneAndRemovesItsFile) {
    cProfileManager& manager = Start();
    manager.CreateProfile(u"A");
    manager.CreateProfile(u"B");
    manager.SelectProfile(u"A");
    Current()->Save();
    ProfileEvents().clear();
    EXPECT_TRUE(manager.DeleteProfile(u"A"));
    EXPECT_FALSE(manager.DeleteProfile(u"A"));
    EXPECT_EQ(cProfile::GetCurrent(), nullptr);
    EXPECT_TRUE(ProfileEvents().empty());  // destroyed without saving
    EXPECT_FALSE(Exists("65.profile"));
    EXPECT_EQ(m_dir.Read("profiles.data"),
              Bytes({'P', 'R', 'F', 'L', 17, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 'B', 0, 0, 0, 0, 0}));
}

TEST_F(ProfileManagerTest, AnotherVersionDiscardsTheListAndEveryProfileFile) {
    std::string list = kListAB;
    list[4] = 16;
    m_dir.Write("profiles.data", list);
    m_dir.Write("65.profile", Bytes({1, 0, 0, 0}));
    m_dir.Write("-48-112.profile", Bytes({2, 0, 0, 0}));
    m_dir.Write("notes.txt", "keep");
    cProfileManager& manager = Start();
    EXPECT_TRUE(Names(manager).empty());
    EXPECT_EQ(cProfile::GetCurrent(), nullptr);
    EXPECT_EQ(Files(), (std::vector<std::string>{"notes.txt"}));
}

TEST_F(ProfileManagerTest, DamagedListIsKeptAsideAndDeletesNothing) {
    const std::string header = Bytes({'P', 'R', 'F', 'L', 17, 0, 0, 0});
    const std::string nameA = Bytes({1, 0, 0, 0, 'A', 0});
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
        m_dir.Write("profiles.data", bytes);
        m_dir.Write("65.profile", Bytes({3, 0, 0, 0}));
        cProfileManager& manager = Start();
        EXPECT_TRUE(Names(manager).empty());
        EXPECT_EQ(cProfile::GetCurrent(), nullptr);
        EXPECT_TRUE(Exists("65.profile"));
        EXPECT_FALSE(Exists("profiles.data"));
        EXPECT_EQ(m_dir.Read("profiles.data.corrupt"), bytes);
        // The next save starts a fresh list.
        EXPECT_TRUE(manager.CreateProfile(u"Z"));
        EXPECT_EQ(m_dir.Read("profiles.data"),
                  header + Bytes({1, 0, 0, 0, 1, 0, 0, 0, 'Z', 0, 0, 0, 0, 0}));
        std::filesystem::remove(m_dir.path() / "profiles.data");
    }
}

TEST_F(ProfileManagerTest, EveryCutOfAGoodListIsDamageNotAVersionChange) {
    for (size_t length = 0; length < kListAB.size(); ++length) {
        SCOPED_TRACE(length);
        std::filesystem::remove(m_dir.path() / "profiles.data.corrupt");
        m_dir.Write("profiles.data", kListAB.substr(0, length));
        m_dir.Write("66.profile", Bytes({7, 0, 0, 0}));
        cProfileManager& manager = Start();
        EXPECT_TRUE(Names(manager).empty());
        EXPECT_TRUE(Exists("66.profile"));
        EXPECT_TRUE(Exists("profiles.data.corrupt"));
    }
}

TEST_F(ProfileManagerTest, ListQuirksLoadWithoutHarm) {
    const std::string header = Bytes({'P', 'R', 'F', 'L', 17, 0, 0, 0});
    // A repeated name keeps one profile; a current name that is not listed selects nobody.
    m_dir.Write("profiles.data", header + Bytes({2, 0, 0, 0,   1, 0, 0, 0, 'A', 0,   1,
                                                 0, 0, 0, 'A', 0, 1, 0, 0, 0,   'Q', 0}));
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
    EXPECT_FALSE(Current()->Save());
    EXPECT_FALSE(manager.SaveList());
    EXPECT_EQ(m_dir.Read("65.profile"), Bytes({1, 0, 0, 0}));
    EXPECT_EQ(m_dir.Read("profiles.data").size(), 24u);  // "PRFL", 17, 1, "A", current "A"
}

TEST_F(ProfileManagerTest, DestroyingTheManagerSavesNothing) {
    cProfileManager& manager = Start();
    manager.CreateProfile(u"A");
    manager.SelectProfile(u"A");
    ProfileEvents().clear();
    delete &manager;
    EXPECT_TRUE(ProfileEvents().empty());
    EXPECT_EQ(cProfile::GetCurrent(), nullptr);
}

// Keeps a number of its own in the list, between the version and the profile count.
class RecordingListener : public cProfileListener {
public:
    explicit RecordingListener(std::vector<std::string>& events) : m_events(events) {}
    void WriteData(cStream& stream) override { WriteUint32(stream, 0xA1B2C3D4); }
    void ReadData(cStream& stream) override {
        uint32_t value = 0;
        ReadUint32(stream, value);
        m_events.push_back("read " + std::to_string(value));
    }
    void Created(cProfile* profile) override { Note("created", profile); }
    void Renamed(cProfile* profile, const WString& oldName) override {
        Note(("renamed " + WideToUtf8(oldName) + " to").c_str(), profile);
    }
    void Deleted(cProfile* profile) override { Note("deleted", profile); }

private:
    void Note(const char* what, cProfile* profile) {
        m_events.push_back(std::string(what) + " " + WideToUtf8(profile->GetName()));
    }
    std::vector<std::string>& m_events;
};

TEST_F(ProfileManagerTest, ListenerIsToldOfChangesAndKeepsItsDataInTheList) {
    std::vector<std::string> events;
    cProfileManager* manager = cProfileManager::Instance();
    manager->Init(testing_support::MakeRecordingProfile, new RecordingListener(events), kVersion);
    manager->CreateProfile(u"A");
    manager->RenameProfile(u"A", u"B");
    manager->CreateProfile(u"C");
    manager->DeleteProfile(u"C");
    EXPECT_EQ(events,
              (std::vector<std::string>{"created A", "renamed A to B", "created C", "deleted C"}));
    EXPECT_EQ(m_dir.Read("profiles.data"),
              Bytes({'P', 'R', 'F', 'L', 17, 0, 0, 0,   0xD4, 0xC3, 0xB2, 0xA1, 1,
                     0,   0,   0,   1,   0,  0, 0, 'B', 0,    0,    0,    0,    0}));
    events.clear();
    delete manager;  // deletes the listener with it
    manager = cProfileManager::Instance();
    manager->Init(testing_support::MakeRecordingProfile, new RecordingListener(events), kVersion);
    EXPECT_EQ(events, (std::vector<std::string>{"read 2712847316"}));
    EXPECT_EQ(Names(*manager), (std::vector<WString>{u"B"}));
}

TEST_F(ProfileManagerTest, HostileNamesStayInsideTheProfileFolder) {
    cProfileManager& manager = Start();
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
    EXPECT_EQ(Files().size(), std::size(names) + 1);
    EXPECT_TRUE(manager.DeleteProfile(u"*.profile"));
    EXPECT_EQ(Files().size(), std::size(names));
}

}  // namespace
