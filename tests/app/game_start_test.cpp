// The built game started on the sample game's data the way a player starts it, under SDL's
// offscreen driver with a fresh data folder: it passes the logos and the loading screen to the
// main menu, asks a new player for a name, and leaves its configuration and the player list
// as they should be.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <map>
#include <string>

#include "game/support/sample_services.h"
#include "support/game_process.h"
#include "support/temp_dir.h"
#include "support/wait_for.h"

namespace {

namespace fs = std::filesystem;
using testing_support::GameProcess;
using testing_support::GameStart;

const char kPlayerFolder[] = "data/Quenby's games/lk4";
const char kMenuShown[] = "The main menu is shown";
const char kAsksForAName[] = "The main menu is shown; there is no player yet, so it asks for a name";

void AppendWString(std::string& bytes, const std::u16string& text) {
    const uint32_t length = static_cast<uint32_t>(text.size());
    bytes.append(reinterpret_cast<const char*>(&length), 4);
    bytes.append(reinterpret_cast<const char*>(text.data()), text.size() * 2);
}

// A player list as the game writes it: one player, who is the current one.
std::string PlayerList(uint32_t version, const std::u16string& player) {
    std::string bytes = "PRFL";
    bytes.append(reinterpret_cast<const char*>(&version), 4);
    const uint32_t count = 1;
    bytes.append(reinterpret_cast<const char*>(&count), 4);
    AppendWString(bytes, player);
    AppendWString(bytes, player);
    return bytes;
}

class GameStartTest : public testing::Test {
protected:
    // withSplash: the optional splash group comes along.
    void CopyGame(bool withSplash) {
        // Each test plays a copy of its own.
        fs::copy(cSampleServices::Folder(), Game(), fs::copy_options::recursive);
        if (!withSplash) fs::remove_all(Game() / "splash");
    }
    fs::path Game() const { return m_home.path() / "game"; }

    GameStart Start() const {
        GameStart start;
        start.environment = testing_support::HeadlessEnvironment(m_home.path());
        start.folder = Game();
        start.errorOutput = m_home.path() / "errors.txt";
        return start;
    }

    std::string Log() const { return m_home.Read(std::string(kPlayerFolder) + "/lk4.txt"); }
    std::string PlayerFile(const char* name) const {
        return m_home.Read(std::string(kPlayerFolder) + "/" + name);
    }

    // The logos and the bar take some seconds of frames; a slow machine takes longer.
    bool WaitForLog(const std::string& text) const {
        for (int round = 0; round < 4; ++round) {
            if (testing_support::WaitFor([&] { return Log().find(text) != std::string::npos; }))
                return true;
        }
        return false;
    }

    testing_support::TempDir m_home;
};

TEST_F(GameStartTest, AFirstStartReachesTheMainMenuWhichAsksForAName) {
    CopyGame(true);
    GameProcess game(Start());
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(WaitForLog(kAsksForAName)) << Log();
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0);

    const std::string log = Log();
    EXPECT_LT(log.find("Loading the game's windows"), log.find(kMenuShown)) << log;
    EXPECT_NE(log.find(" Log end: "), std::string::npos) << log;
    EXPECT_EQ(log.find("not found"), std::string::npos) << log;
    const std::string config = PlayerFile("lk4.xml");
    EXPECT_NE(config.find("<item id=\"video.width\" value=\"1024\"/>"), std::string::npos)
        << config;
    EXPECT_NE(config.find("<item id=\"music_volume\" value=\"1.000000\"/>"), std::string::npos)
        << config;
    // Nobody was named, so no player list was written.
    EXPECT_FALSE(fs::exists(m_home.path() / kPlayerFolder / "profiles.data"));
}

// The list's version decides whether the saved players are the game's: the game's own is
// loaded (and its player greeted), any other is set aside with its games.
TEST_F(GameStartTest, TheSavedPlayerListIsTakenOnlyInTheGamesOwnVersion) {
    CopyGame(false);
    struct Case {
        uint32_t version;
        bool kept;
    };
    for (const Case& c : {Case{17, true}, Case{16, false}}) {
        SCOPED_TRACE(c.version);
        const std::string list = PlayerList(c.version, u"Ada");
        m_home.Write(std::string(kPlayerFolder) + "/profiles.data", list);
        m_home.Write(std::string(kPlayerFolder) + "/lk4.txt", "");
        GameStart start = Start();
        GameProcess game(start);
        ASSERT_TRUE(game.Started());
        ASSERT_TRUE(WaitForLog(kMenuShown)) << Log();
        game.Signal(SIGTERM);
        EXPECT_EQ(game.Wait(), 0);
        EXPECT_EQ(Log().find(kAsksForAName) == std::string::npos, c.kept) << Log();
        EXPECT_EQ(PlayerFile("profiles.data"), c.kept ? list : std::string());
    }
}

// A list lost with its players' saved games still there is rebuilt from them; none of them is
// chosen, so the menu asks for a name, which is no first start.
TEST_F(GameStartTest, AListRebuiltFromSavedGamesIsNotTakenForAFirstStart) {
    CopyGame(false);
    // "Ada" and "Bo", their names' bytes as the files' names.
    m_home.Write(std::string(kPlayerFolder) + "/6510097.profile", "");
    m_home.Write(std::string(kPlayerFolder) + "/66111.profile", "");
    GameProcess game(Start());
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(WaitForLog(kMenuShown)) << Log();
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0);
    const std::string log = Log();
    EXPECT_NE(log.find("The player \"Bo\" is listed again"), std::string::npos) << log;
    EXPECT_NE(log.find("The main menu is shown; 2 players are listed but none is chosen, so it "
                       "asks for a name"),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find("there is no player yet"), std::string::npos) << log;
}

}  // namespace
