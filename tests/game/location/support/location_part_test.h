// The fixture of the tests of the location's parts: a stand-in location, the game's
// process-wide values fresh before and after, and the log's lines while a test runs.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/location/support/recording_location.h"

namespace location_testing {

class LocationPartTest : public testing::Test {
protected:
    LocationPartTest();
    ~LocationPartTest() override;

    // How many log lines hold the text.
    static size_t LogCount(const std::string& text);

    RecordingLocation location;
};

}  // namespace location_testing
