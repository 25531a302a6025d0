// Starts the built game the ways a new player can get wrong: without a display, where no
// window can be made, from a folder without the game's data, and with "-pack" there. Each start
// must end with a plain reason on standard error and in the log, and the right exit code.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <string>

#include "support/game_process.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::GameProcess;
using testing_support::GameStart;

class FirstStarts : public testing::Test {
protected:
    FirstStarts() { fs::create_directories(EmptyFolder()); }

    // A start with the player's folders in the test's own folder and standard error in a file.
    GameStart Start() const {
        GameStart start;
        start.environment = testing_support::HeadlessEnvironment(m_home.path());
        start.errorOutput = m_home.path() / "errors.txt";
        return start;
    }

    // A folder that holds no data at all, as a start from the wrong place finds.
    fs::path EmptyFolder() const { return m_home.path() / "elsewhere"; }
    std::string Errors() const { return m_home.Read("errors.txt"); }
    std::string Log() const { return m_home.Read("data/Quenby's games/lk4/lk4.txt"); }
    // Whether `text` comes, in time, both into the log and onto standard error.
    bool WaitForLogAndErrors(const std::string& text) const {
        return testing_support::WaitFor([&] {
            return Log().find(text) != std::string::npos &&
                   Errors().find(text) != std::string::npos;
        });
    }

    testing_support::TempDir m_home;
};

TEST_F(FirstStarts, WithoutADisplayTheGameSaysSoInOneLineAndFails) {
    GameStart start = Start();
    // What a terminal without a desktop session has: nothing names a display or a driver.
    start.unset = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
    start.environment.erase("SDL_VIDEODRIVER");
    GameProcess game(start);
    ASSERT_TRUE(game.Started());
    EXPECT_EQ(game.Wait(), 1);
    const std::string reason =
        "no display: neither DISPLAY nor WAYLAND_DISPLAY is set; start the game from a desktop "
        "session";
    EXPECT_EQ(Errors(), reason + "\n");
    EXPECT_NE(Log().find("Error: " + reason + "!"), std::string::npos) << Log();
    EXPECT_NE(Log().find(" Log end: "), std::string::npos) << Log();
}

TEST_F(FirstStarts, AWindowTheDisplayRefusesEndsTheGameWithTheReason) {
    GameStart start = Start();
    // The display is there, but the OpenGL library the window needs cannot be loaded.
    start.environment["SDL_VIDEO_EGL_DRIVER"] = (m_home.path() / "no_such_egl.so").string();
    GameProcess game(start);
    ASSERT_TRUE(game.Started());
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_NE(Errors().find("Error: Creation window failed. HR: 0\n"), std::string::npos)
        << Errors();
    EXPECT_NE(Errors().find("\nThe game window cannot be made: "), std::string::npos) << Errors();
    EXPECT_NE(Log().find("Creation window failed. HR: 0!"), std::string::npos) << Log();
    EXPECT_NE(Log().find("The game window cannot be made: "), std::string::npos) << Log();
}

// Started where its data is not, with arguments that only look like the pack switch: the game
// runs (a black window), names the folder it looked in, and writes no pack.
TEST_F(FirstStarts, FromAFolderWithoutDataTheMissingGroupsAreNamedAndLookAlikesDoNotPack) {
    GameStart start = Start();
    start.folder = EmptyFolder();
    start.arguments = {"--pack", "-packed", "x-pack", (m_home.path() / "old-packs").string()};
    GameProcess game(start);
    ASSERT_TRUE(game.Started());
    for (const char* group : {"data", "localization"}) {
        const std::string error = std::string("The resource group \"") + group +
                                  "\" is missing or empty: nothing was found in " +
                                  (EmptyFolder() / group).string() + " (a folder, or a pack file";
        ASSERT_TRUE(WaitForLogAndErrors(error)) << Log();
    }
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_TRUE(fs::is_empty(EmptyFolder()));
    EXPECT_EQ(Log().find("splash"), std::string::npos) << "the splash group is optional";
}

// Started where its data is, but the data is damaged: the player is told so, and not sent to
// look for another folder.
TEST_F(FirstStarts, DamagedDataIsNamedAsSuchWhereTheGameWasStartedRight) {
    GameStart start = Start();
    start.folder = EmptyFolder();
    // A pack whose header block is cut off, and a folder with nothing in it.
    m_home.Write("elsewhere/data", std::string("RDFZ\x04\0\0\0zlib\xff\xff", 14));
    fs::create_directories(EmptyFolder() / "localization");
    GameProcess game(start);
    ASSERT_TRUE(game.Started());
    const struct {
        const char* group;
        const char* what;
    } kCases[] = {{"data", "pack file"}, {"localization", "folder"}};
    for (const auto& c : kCases) {
        const std::string error = std::string("The resource group \"") + c.group +
                                  "\" is empty: nothing could be loaded from the " + c.what + " " +
                                  (EmptyFolder() / c.group).string() + ", which is damaged";
        ASSERT_TRUE(WaitForLogAndErrors(error)) << Log();
    }
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_EQ(Log().find("Start the game in the folder that holds its data"), std::string::npos)
        << Log();
}

TEST_F(FirstStarts, PackingNothingFailsAndWritesNothing) {
    GameStart start = Start();
    start.folder = EmptyFolder();
    start.arguments = {"-pack"};
    GameProcess game(start);
    ASSERT_TRUE(game.Started());
    EXPECT_EQ(game.Wait(), 1);
    const std::string reason =
        "-pack: nothing to pack in \"data\", \"localization\"; no pack file was written\n";
    EXPECT_NE(Errors().find("\n" + reason), std::string::npos) << Errors();
    EXPECT_NE(Log().find(reason.substr(0, reason.size() - 1) + "!"), std::string::npos) << Log();
    EXPECT_TRUE(fs::is_empty(EmptyFolder()));
}

// ALSA complains on standard error about a machine without a sound card or with a broken
// configuration; the log's own line about silent sound is all the player needs.
TEST_F(FirstStarts, ProbingForASoundDeviceKeepsStandardErrorClean) {
    GameStart start = Start();
    start.environment["SDL_AUDIODRIVER"] = "alsa";
    start.environment["ALSA_CONFIG_PATH"] = m_home.Write("asound.conf", "pcm.!default {\n");
    start.folder = EmptyFolder();
    GameProcess game(start);
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(testing_support::WaitFor(
        [&] { return Errors().find("The resource group \"data\"") != std::string::npos; }));
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_EQ(Errors().find("ALSA lib"), std::string::npos) << Errors();
}

}  // namespace
