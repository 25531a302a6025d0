// The built game started by end-to-end tests the way a player starts it, under SDL's offscreen
// driver with a home and data folder of the test's own, playing an input script: a copy of the
// sample game to play, the game's log, the player's files.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/game_process.h"
#include "support/temp_dir.h"

namespace app_testing {

// The player's folder below the data folder.
inline constexpr char kPlayerFolder[] = "data/Quenby's games/lk4";

class PlayedGame : public testing::Test {
protected:
    PlayedGame();

    // The test's copy of the sample game's folder.
    std::filesystem::path Game() const { return m_home.path() / "game"; }
    const std::filesystem::path& Home() const { return m_home.path(); }

    testing_support::GameStart Start(const std::filesystem::path& folder,
                                     const std::string& argument) const;
    // The game's log of its latest start.
    std::string Log() const;
    std::string ReadHome(const std::string& relative) const { return m_home.Read(relative); }
    // The player's progress file (the first one), empty when there is none.
    std::string ProgressFile() const;

    // Plays the script in the folder to its end and to the game's own exit; false (with the
    // log's tail reported) when the game ends early, fails, or waits on one step for minutes.
    bool Play(const std::filesystem::path& folder, const std::filesystem::path& script);

    // The packs "-pack" writes from the test's copy, in a folder with nothing else.
    std::filesystem::path WritePacks();

private:
    testing_support::TempDir m_home;
};

}  // namespace app_testing
