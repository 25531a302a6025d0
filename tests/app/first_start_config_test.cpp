// A first start with no configuration file: the real game runs, is asked to end, and leaves
// the settings its services registered in the file, byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/game_process.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// The video keys as the graphics device registers them, then the volumes of the sound
// manager, created later; every value is its default.
const char kFirstStartConfig[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<config>\n"
    "\t<config>\n"
    "\t\t<item id=\"video.x\" value=\"0\"/>\n"
    "\t\t<item id=\"video.y\" value=\"0\"/>\n"
    "\t\t<item id=\"video.width\" value=\"1024\"/>\n"
    "\t\t<item id=\"video.height\" value=\"768\"/>\n"
    "\t\t<item id=\"video.bpp\" value=\"32\"/>\n"
    "\t\t<item id=\"video.window\" value=\"false\"/>\n"
    "\t\t<item id=\"music_volume\" value=\"1.000000\"/>\n"
    "\t\t<item id=\"sound_volume\" value=\"1.000000\"/>\n"
    "\t</config>\n"
    "</config>";

TEST(FirstStart, SavesTheEightRegisteredKeysAtExit) {
    testing_support::TempDir home;
    const fs::path folder = home.path() / "data" / "Quenby's games" / "lk4";
    testing_support::GameProcess game(testing_support::HeadlessEnvironment(home.path()));
    ASSERT_TRUE(game.Started());
    // The log header means start-up has passed the configuration and the log; the services
    // that register keys come after it, and a stop request is only taken in the main loop.
    const bool started = testing_support::WaitFor([&home] {
        return home.Read("data/Quenby's games/lk4/lk4.txt").find(" ========\n") !=
               std::string::npos;
    });
    ASSERT_TRUE(started) << "the game never wrote its log header";
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0);

    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(home.Read("data/Quenby's games/lk4/lk4.xml"), kFirstStartConfig);
    // Nothing but the finished file is left behind.
    EXPECT_FALSE(fs::exists(folder / "lk4.xml.tmp"));
}

}  // namespace
