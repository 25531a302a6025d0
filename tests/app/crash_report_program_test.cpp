/*
 * Runs the built crash_report program through the shell and checks that what it writes to standard
 * error names both paths it was given.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace {

TEST(CrashReportProgram, NamesTheDumpAndTheLogItIsGiven) {
    const std::filesystem::path program =
        std::filesystem::path(GAME_BUILD_DIR) / "app" / "crash_report";
    ASSERT_TRUE(std::filesystem::exists(program));
    testing_support::TempDir dir;
    // Both paths go in as environment variables of this one command; the test creates neither
    // file.
    const std::string command =
        "GAME_CRASH_DUMP='/games/logs/crash_log_20261216-064402.dmp' "
        "GAME_CRASH_LOG='/games/logs/game.txt' '" +
        program.string() + "' 2> '" + (dir.path() / "out.txt").string() + "'";
    const int status = std::system(command.c_str());
    // WEXITSTATUS has a meaning only after a normal exit.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const std::string output = dir.Read("out.txt");
    EXPECT_NE(output.find("/games/logs/crash_log_20261216-064402.dmp"), std::string::npos)
        << output;
    EXPECT_NE(output.find("/games/logs/game.txt"), std::string::npos) << output;
}

}  // namespace
