// The built game played from the main menu into its first location, under SDL's offscreen
// driver with a fresh data folder, the player's input coming from an input script: a new
// player names themself, starts a game, closes the map once the courtyard has loaded, skips
// the first dialogue, follows the help arrow, talks to the keeper and quits through the
// question. Also from the packs that "-pack" writes, with no folder of data beside them.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/game_process.h"
#include "support/temp_dir.h"
#include "support/wait_for.h"

namespace {

namespace fs = std::filesystem;
using testing_support::GameProcess;
using testing_support::GameStart;

const char kPlayerFolder[] = "data/Quenby's games/lk4";

const char kScript[] =
    "# the name prompt of a first start\n"
    "wait window_profile_small_q/edit_box\n"
    "type Ada\n"
    "wait start\n"
    "click start\n"
    "# the map covers the loading; its close button waits for the location\n"
    "wait map/close\n"
    "click map/close\n"
    "seen location1\n"
    "wait dialog_manager/skip/skip\n"
    "click dialog_manager/skip/skip\n"
    "wait help/arrow_d\n"
    "click game_panel/hint_button\n"
    "gone help/arrow_d\n"
    "click location1/keeper\n"
    "seen dialog_manager/keeper\n"
    "close\n"
    "wait window_profile_small/yes\n"
    "click window_profile_small/yes\n";

fs::path BuildSampleGame(const fs::path& folder) {
    const std::string builder = std::string(GAME_BUILD_DIR) + "/tools/data_builder";
    const std::string command =
        "'" + builder + "' '" + GAME_SOURCE_DIR + "/demo' '" + folder.string() + "' > /dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return folder;
}

const fs::path& SampleGame() {
    static testing_support::TempDir folder;
    static const fs::path game = BuildSampleGame(folder.path() / "game");
    return game;
}

class GamePlayTest : public testing::Test {
protected:
    GamePlayTest() {
        fs::copy(SampleGame(), Game(), fs::copy_options::recursive);
        std::ofstream(Script()) << kScript;
    }
    fs::path Game() const { return m_home.path() / "game"; }
    fs::path Script() const { return m_home.path() / "player.txt"; }

    GameStart Start(const fs::path& folder, const std::string& argument) const {
        GameStart start;
        start.environment = {{"XDG_DATA_HOME", (m_home.path() / "data").string()},
                             {"XDG_RUNTIME_DIR", m_home.path().string()},
                             {"HOME", m_home.path().string()},
                             {"SDL_VIDEODRIVER", "offscreen"},
                             {"SDL_AUDIODRIVER", "dummy"}};
        start.arguments = {argument};
        start.folder = folder;
        start.errorOutput = m_home.path() / "errors.txt";
        return start;
    }
    std::string Log() const { return m_home.Read(std::string(kPlayerFolder) + "/lk4.txt"); }

    // Plays the script in the folder to its end, and checks what the game said on the way.
    void Play(const fs::path& folder) {
        GameProcess game(Start(folder, "--input-script=" + Script().string()));
        ASSERT_TRUE(game.Started());
        bool finished = false;
        for (int round = 0; round < 6 && !finished; ++round) {
            finished = testing_support::WaitFor(
                [&] { return Log().find("Input script: finished") != std::string::npos; });
        }
        ASSERT_TRUE(finished) << Log();
        EXPECT_EQ(game.Wait(), 0);
        const std::string log = Log();
        for (const char* said : {"Loading location 'location1'", "Location 'location1' is ready",
                                 "Input script: 'keeper' is at",
                                 "Input script: seen dialog_manager/keeper", " Log end: "}) {
            EXPECT_NE(log.find(said), std::string::npos) << said << "\n" << log;
        }
        EXPECT_LT(log.find("Location 'location1' is ready"), log.find("Input script: click map"));
    }

    // The player's progress file: the location it saved is in it.
    std::string ProgressFile() const {
        for (const auto& entry : fs::directory_iterator(m_home.path() / kPlayerFolder)) {
            if (entry.path().extension() == ".profile") {
                return m_home.Read(fs::relative(entry.path(), m_home.path()).string());
            }
        }
        return {};
    }

    testing_support::TempDir m_home;
};

TEST_F(GamePlayTest, ANewPlayerReachesTheFirstLocationTalksToTheKeeperAndQuits) {
    Play(Game());
    const std::string config = m_home.Read(std::string(kPlayerFolder) + "/lk4.xml");
    EXPECT_NE(config.find("<item id=\"video.width\" value=\"1024\"/>"), std::string::npos)
        << config;
    const std::string ada("A\0d\0a\0", 6);
    EXPECT_NE(m_home.Read(std::string(kPlayerFolder) + "/profiles.data").find(ada),
              std::string::npos);
    EXPECT_NE(ProgressFile().find("location1"), std::string::npos);
}

TEST_F(GamePlayTest, ThePacksAloneReachTheSameLocation) {
    GameProcess pack(Start(Game(), "-pack"));
    ASSERT_TRUE(pack.Started());
    ASSERT_EQ(pack.Wait(), 0);
    const fs::path packs = m_home.path() / "packs";
    fs::create_directories(packs);
    fs::rename(Game() / "my_data", packs / "data");
    fs::rename(Game() / "my_localization", packs / "localization");
    ASSERT_TRUE(fs::is_regular_file(packs / "data"));
    Play(packs);
    EXPECT_NE(ProgressFile().find("location1"), std::string::npos);
}

}  // namespace
