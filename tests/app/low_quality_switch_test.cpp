// The low-quality setting switched on and off many times from the options window of the built
// game, each switch resetting the device between two frames: every switch is drawn and the
// game goes on to its end (the soak once saw a frame stall right after such a switch).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/support/played_game.h"

namespace {

constexpr int kSwitches = 24;
constexpr char kLowBuffer[] = "back buffer 800x600, scaled onto the window";

std::string Script() {
    std::ostringstream script;
    script << "wait window_profile_small_q/edit_box\n"
              "type Ada\n"
              "wait options\n"
              "click options\n";
    for (int i = 0; i < kSwitches; ++i) {
        script << "wait window_options/low_quality\n"
                  "click window_options/low_quality\n"
                  "frames 2\n";
    }
    script << "click window_options/close\n"
              "wait quit\n"
              "click quit\n"
              "wait window_profile_small/yes\n"
              "click window_profile_small/yes\n";
    return script.str();
}

using LowQualitySwitchTest = app_testing::PlayedGame;

TEST_F(LowQualitySwitchTest, SwitchedManyTimesTheGameDrawsOnAndEnds) {
    const auto script = Home() / "switches.txt";
    std::ofstream(script) << Script();
    ASSERT_TRUE(Play(Game(), script));
    const std::string log = Log();
    int lowStarts = 0;
    for (size_t at = log.find(kLowBuffer); at != std::string::npos;
         at = log.find(kLowBuffer, at + 1)) {
        ++lowStarts;
    }
    EXPECT_EQ(lowStarts, kSwitches / 2) << log;
    EXPECT_NE(log.find("Input script: finished"), std::string::npos);
}

}  // namespace
