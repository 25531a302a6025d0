// The whole sample game played by its input script as a player would, from the logos to the
// end: the courtyard, the workshop up to its power, a quit; a second start that continues the
// saved game through the workshop and the observatory to the finale and back to the main menu.
// The script's steps are the files of tests/app/playthrough, in order; its checkpoint pictures
// are compared with the references in tests/app/playthrough/pictures. With the environment
// variable GAME_UPDATE_PICTURES set, the pictures become the new references instead.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <set>
#include <sstream>
#include <string>

#include "app/support/picture_check.h"
#include "app/support/played_game.h"

namespace {

namespace fs = std::filesystem;

const fs::path kScripts = fs::path(GAME_SOURCE_DIR) / "tests/app/playthrough";
const fs::path kReferences = kScripts / "pictures";

class Playthrough : public app_testing::PlayedGame {
protected:
    // One start of the game, playing the named script files one after another.
    fs::path Script(const std::string& name, std::initializer_list<const char*> parts) const {
        std::ostringstream steps;
        for (const char* part : parts) {
            std::ifstream file(kScripts / part);
            EXPECT_TRUE(file) << part;
            steps << file.rdbuf() << "\n";
        }
        const fs::path path = Home() / (name + ".txt");
        std::ofstream(path) << steps.str();
        return path;
    }

    void PlayTheWholeGame(const fs::path& folder) {
        ASSERT_TRUE(Play(folder, Script("first", {"1_courtyard.txt", "2a_workshop.txt"})));
        EXPECT_NE(Log().find("Location 'location2' is ready"), std::string::npos);
        EXPECT_NE(ProgressFile().find("location2"), std::string::npos);
        ASSERT_TRUE(
            Play(folder, Script("second", {"2b_workshop_resume.txt", "3_observatory.txt"})));
        const std::string log = Log();
        // The second start went on in the workshop: the first location it loaded.
        const size_t loaded = log.find("Loading location '");
        ASSERT_NE(loaded, std::string::npos);
        const std::string workshop = "Loading location 'location2'";
        EXPECT_EQ(log.compare(loaded, workshop.size(), workshop), 0) << log;
        EXPECT_NE(log.find("Location 'location3' is ready"), std::string::npos);
        ComparePictures();
    }

    // Every picture the script took against its reference.
    void ComparePictures() const {
        std::set<std::string> taken;
        for (const auto& entry : fs::directory_iterator(Home())) {
            if (entry.path().extension() == ".png") taken.insert(entry.path().filename());
        }
        EXPECT_GE(taken.size(), 12u);
        if (std::getenv("GAME_UPDATE_PICTURES")) {
            fs::create_directories(kReferences);
            for (const std::string& name : taken) {
                fs::copy_file(Home() / name, kReferences / name,
                              fs::copy_options::overwrite_existing);
            }
            return;
        }
        const fs::path failures = fs::current_path() / "playthrough_pictures";
        for (const std::string& name : taken) {
            if (!fs::exists(kReferences / name)) {
                ADD_FAILURE() << name << " has no reference picture";
                continue;
            }
            EXPECT_EQ(app_testing::ComparePicture(kReferences / name, Home() / name, failures),
                      "");
        }
        for (const auto& entry : fs::directory_iterator(kReferences)) {
            EXPECT_TRUE(taken.count(entry.path().filename())) << entry.path() << " was not taken";
        }
    }
};

TEST_F(Playthrough, TheSampleGamePlaysToItsEndAndASavedGameContinuesWhereItWasLeft) {
    PlayTheWholeGame(Game());
}

// The shipped form: the packs alone. Long, so CI plays the folder form only; the README runs
// this one.
TEST_F(Playthrough, DISABLED_FromThePacksAlone) {
    PlayTheWholeGame(WritePacks());
}

}  // namespace
