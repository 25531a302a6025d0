// The built game played from the main menu into its first location, under SDL's offscreen
// driver with a fresh data folder, the player's input coming from an input script: a new
// player names themself, starts a game, closes the map once the courtyard has loaded, skips
// the first dialogue, follows the help arrow, talks to the keeper and quits through the
// question. Also from the packs that "-pack" writes, with no folder of data beside them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/support/played_game.h"

namespace {

namespace fs = std::filesystem;
using app_testing::kPlayerFolder;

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

class GamePlayTest : public app_testing::PlayedGame {
protected:
    GamePlayTest() { std::ofstream(Script()) << kScript; }
    fs::path Script() const { return Home() / "player.txt"; }

    // Plays the script in the folder to its end, and checks what the game said on the way.
    void Play(const fs::path& folder) {
        ASSERT_TRUE(PlayedGame::Play(folder, Script()));
        const std::string log = Log();
        for (const char* said : {"Loading location 'location1'", "Location 'location1' is ready",
                                 "Input script: 'location1/keeper' is at",
                                 "Input script: seen dialog_manager/keeper"}) {
            EXPECT_NE(log.find(said), std::string::npos) << said << "\n" << log;
        }
        EXPECT_LT(log.find("Location 'location1' is ready"), log.find("Input script: click map"));
    }
};

TEST_F(GamePlayTest, ANewPlayerReachesTheFirstLocationTalksToTheKeeperAndQuits) {
    Play(Game());
    const std::string config = ReadHome(std::string(kPlayerFolder) + "/lk4.xml");
    EXPECT_NE(config.find("<item id=\"video.width\" value=\"1024\"/>"), std::string::npos)
        << config;
    const std::string ada("A\0d\0a\0", 6);
    EXPECT_NE(ReadHome(std::string(kPlayerFolder) + "/profiles.data").find(ada),
              std::string::npos);
    EXPECT_NE(ProgressFile().find("location1"), std::string::npos);
}

TEST_F(GamePlayTest, ThePacksAloneReachTheSameLocation) {
    Play(WritePacks());
    EXPECT_NE(ProgressFile().find("location1"), std::string::npos);
}

}  // namespace
