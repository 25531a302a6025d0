/*
 * Resets the process-wide game state around each test and gathers log output in one list that
 * LogCount searches.
 */
#include "game/location/support/location_part_test.h"

#include "core/log.h"
#include "game/progress/game_state.h"

namespace location_testing {

namespace {

std::vector<std::string>& LogLines() {
    static std::vector<std::string> lines;
    return lines;
}

}  // namespace

LocationPartTest::LocationPartTest() {
    Game() = GameState();
    // The static list outlives each fixture, so earlier lines must go.
    LogLines().clear();
    cLog::SetDebugOutput([](const std::string& line) { LogLines().push_back(line); });
}

LocationPartTest::~LocationPartTest() {
    cLog::SetDebugOutput(nullptr);
    Game() = GameState();
}

size_t LocationPartTest::LogCount(const std::string& text) {
    size_t count = 0;
    // A line counts once, however often it holds the text.
    for (const std::string& line : LogLines()) count += line.find(text) != std::string::npos;
    return count;
}

}  // namespace location_testing
