// The run command builds the sample game's data before every start; with nothing changed
// that build must not run the data builder again.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "game/support/sample_services.h"

namespace {

namespace fs = std::filesystem;

// Runs the build of the sample game's data in this build tree; its output, or "" on failure.
std::string BuildDemoData() {
    const std::string command = std::string("'") + GAME_CMAKE_COMMAND + "' --build '" +
                                GAME_BUILD_DIR + "' --target demo_data 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {};
    std::string output;
    char buffer[4096];
    for (size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, got);
    return pclose(pipe) == 0 ? output : std::string();
}

TEST(DemoDataBuild, ASecondBuildWithNothingChangedLeavesTheDataAlone) {
    ASSERT_FALSE(BuildDemoData().empty());
    const fs::path startup = cSampleServices::Folder() / "startup.txt";
    ASSERT_TRUE(fs::exists(startup));
    const fs::file_time_type built = fs::last_write_time(startup);

    const std::string again = BuildDemoData();
    ASSERT_FALSE(again.empty());
    EXPECT_EQ(again.find("Building the sample game's data"), std::string::npos) << again;
    EXPECT_EQ(again.find("data_builder:"), std::string::npos) << again;
    EXPECT_EQ(fs::last_write_time(startup), built);
}

}  // namespace
