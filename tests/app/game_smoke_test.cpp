// Starts the built game the way a player does, under SDL's offscreen driver, with its data
// and lock folders in a temporary folder, and checks what it leaves behind.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>

#include "support/game_process.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::GameProcess;
using testing_support::GameStart;

const char kLogName[] = "lk4.txt";
const char kConfigName[] = "lk4.xml";
const char kGameFolder[] = "data/Quenby's games/lk4";

// A configuration as the game writes it after a first start.
const char kSavedConfig[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<config>\n\t<config>\n"
    "\t\t<item id=\"video.x\" value=\"0\"/>\n\t\t<item id=\"video.y\" value=\"0\"/>\n"
    "\t\t<item id=\"video.width\" value=\"1024\"/>\n"
    "\t\t<item id=\"video.height\" value=\"768\"/>\n"
    "\t\t<item id=\"video.bpp\" value=\"32\"/>\n"
    "\t\t<item id=\"video.window\" value=\"true\"/>\n"
    "\t\t<item id=\"music_volume\" value=\"1.000000\"/>\n"
    "\t\t<item id=\"sound_volume\" value=\"1.000000\"/>\n\t</config>\n</config>";


class GameSmoke : public testing::Test {
protected:
    std::map<std::string, std::string> Environment() const {
        return testing_support::HeadlessEnvironment(m_home.path());
    }

    // The game's folder below the data home, found by the file it writes there.
    fs::path FindFile(const std::string& name) const {
        const fs::path data = m_home.path() / "data";
        if (!fs::exists(data)) return {};
        for (const auto& entry : fs::recursive_directory_iterator(data)) {
            if (entry.path().filename() == name) return entry.path();
        }
        return {};
    }

    std::string ReadFile(const fs::path& path) const {
        if (path.empty()) return {};
        return m_home.Read(fs::relative(path, m_home.path()).string());
    }

    // Waits until the running game has written its log header (start-up reached the log).
    bool WaitForLogHeader() const {
        return testing_support::WaitFor([this] {
            return ReadFile(FindFile(kLogName)).find(" ========\n") != std::string::npos;
        });
    }

    testing_support::TempDir m_home;
};

TEST_F(GameSmoke, RunsUntilTerminatedAndLeavesItsLogAndConfiguration) {
    m_home.Write(std::string(kGameFolder) + "/" + kConfigName, kSavedConfig);
    GameProcess game(Environment());
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(WaitForLogHeader());
    // Let the main loop run for a while before asking it to end.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0);

    const std::string log = ReadFile(FindFile(kLogName));
    EXPECT_EQ(log.rfind("======== lk4 Log: ", 0), 0u) << log;
    EXPECT_NE(log.find("\n======== lk4 Log end: "), std::string::npos) << log;
    EXPECT_EQ(log.find("Creation window failed"), std::string::npos) << log;
    // The settings survive the run: written back as the services saved them, or left alone
    // where no service registered a key to save.
    const std::string config = ReadFile(FindFile(kConfigName));
    EXPECT_EQ(config.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<config>", 0), 0u)
        << config;
    EXPECT_NE(config.find("<item id=\"video.width\" value=\"1024\"/>"), std::string::npos)
        << config;
}

TEST_F(GameSmoke, ASecondCopyExitsAtOnceAndLeavesTheFirstOnesFilesAlone) {
    m_home.Write(std::string(kGameFolder) + "/" + kConfigName, kSavedConfig);
    GameProcess first(Environment());
    ASSERT_TRUE(first.Started());
    ASSERT_TRUE(WaitForLogHeader());
    const std::string logBefore = ReadFile(FindFile(kLogName));

    const fs::path errors = m_home.path() / "second_copy_errors.txt";
    GameProcess second(GameStart{Environment(), {}, {}, {}, errors});
    ASSERT_TRUE(second.Started());
    EXPECT_EQ(second.Wait(), 0);
    // Leaving is not a failure, but the player who started it is told why nothing appears.
    const std::string said = m_home.Read(errors.filename().string());
    EXPECT_NE(said.find("Another copy of the game is running (it holds " + m_home.path().string() +
                        "/Sample_2my_project.lock); this one leaves."),
              std::string::npos)
        << said;
    const std::string logAfter = ReadFile(FindFile(kLogName));
    EXPECT_EQ(logAfter.substr(0, logBefore.size()), logBefore);
    EXPECT_EQ(ReadFile(FindFile(kConfigName)), kSavedConfig);

    first.Signal(SIGTERM);
    EXPECT_EQ(first.Wait(), 0);
    EXPECT_NE(ReadFile(FindFile(kLogName)).find(" Log end: "), std::string::npos);
}

TEST_F(GameSmoke, WithoutAWindowTheFailureIsLoggedAndTheProgramFails) {
    auto environment = Environment();
    environment["SDL_VIDEODRIVER"] = "no_such_driver";
    GameProcess game(environment);
    ASSERT_TRUE(game.Started());
    EXPECT_EQ(game.Wait(), 1);
    const std::string log = ReadFile(FindFile(kLogName));
    EXPECT_NE(log.find("Creation window failed"), std::string::npos) << log;
    EXPECT_NE(log.find(" Log end: "), std::string::npos) << log;
}

}  // namespace

namespace {

TEST_F(GameSmoke, PackSwitchWritesBothGroupsAsPacksAndLeavesTheConfigurationAlone) {
    m_home.Write("game/data/config/game_config.xml", "<game_config><texts/></game_config>");
    m_home.Write("game/localization/strings.xml", "<strings><string id=\"a\" text=\"b\"/></strings>");
    m_home.Write("game/my_data", std::string(100000, 'x'));
    GameProcess game(Environment(), {"-pack"}, m_home.path() / "game");
    ASSERT_TRUE(game.Started());
    EXPECT_EQ(game.Wait(), 0);
    for (const char* pack : {"game/my_data", "game/my_localization"}) {
        const std::string bytes = m_home.Read(pack);
        EXPECT_EQ(bytes.substr(0, 4), "RDFZ") << pack;
        // Written afresh: nothing of the older, longer file is left behind.
        EXPECT_EQ(bytes.find("xxxx"), std::string::npos) << pack;
    }
    EXPECT_TRUE(FindFile(kConfigName).empty());
}

// A pack file on a full disk: the write fails, the partial file goes, and the game says so.
TEST_F(GameSmoke, APackThatCannotBeWrittenWholeFailsAndLeavesNoFile) {
    m_home.Write("game/data/config/game_config.xml", "<game_config><texts/></game_config>");
    m_home.Write("game/localization/strings.xml", "<strings><string id=\"a\" text=\"b\"/></strings>");
    const fs::path pack = m_home.path() / "game/my_data";
    fs::create_symlink("/dev/full", pack);
    GameStart start;
    start.environment = Environment();
    start.arguments = {"-pack"};
    start.folder = m_home.path() / "game";
    start.errorOutput = m_home.path() / "errors.txt";
    GameProcess game(start);
    ASSERT_TRUE(game.Started());
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_FALSE(fs::exists(fs::symlink_status(pack)));
    EXPECT_FALSE(fs::exists(m_home.path() / "game/my_localization"));
    const std::string errors = m_home.Read("errors.txt");
    EXPECT_NE(errors.find("-pack: cannot write " + pack.string() + ": No space left on device"),
              std::string::npos)
        << errors;
    EXPECT_EQ(errors.find("-pack: wrote"), std::string::npos) << errors;
}

}  // namespace
