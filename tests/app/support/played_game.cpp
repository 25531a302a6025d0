/*
 * Runs the game as a child process on a private copy of the sample game and judges the run by what
 * it leaves behind. Start only describes a launch; Play and WritePacks hand that description to a
 * GameProcess and wait for it. The log, the progress file and the error output are read back from
 * the temporary home, which is all the test and the game share. Play follows the script by
 * counting its lines in the log.
 */
#include "app/support/played_game.h"

#include "game/support/sample_services.h"
#include "support/wait_for.h"

namespace app_testing {

namespace fs = std::filesystem;
using testing_support::GameProcess;

namespace {

// A step may wait this many rounds of WaitFor (about 30 s each) on a loaded machine.
constexpr int kRoundsPerStep = 6;

// The closing "Input script: finished" line holds the same prefix, so it counts as a step too.
size_t CountSteps(const std::string& log) {
    size_t steps = 0;
    for (size_t at = log.find("Input script: "); at != std::string::npos;
         at = log.find("Input script: ", at + 1)) {
        ++steps;
    }
    return steps;
}

std::string Tail(const std::string& log) {
    constexpr size_t kTail = 6000;
    return log.size() > kTail ? log.substr(log.size() - kTail) : log;
}

}  // namespace

// Packing writes into the game's folder, so each test works on a copy and the shared sample stays
// as it was.
PlayedGame::PlayedGame() {
    fs::copy(cSampleServices::Folder(), Game(), fs::copy_options::recursive);
}

// Every start names the same errors.txt, the file Play quotes when a run fails.
testing_support::GameStart PlayedGame::Start(const fs::path& folder,
                                             const std::string& argument) const {
    testing_support::GameStart start;
    start.environment = testing_support::HeadlessEnvironment(Home());
    start.arguments = {argument};
    start.folder = folder;
    start.errorOutput = Home() / "errors.txt";
    return start;
}

std::string PlayedGame::Log() const {
    return m_home.Read(std::string(kPlayerFolder) + "/lk4.txt");
}

// The path is made relative again because m_home.Read takes names below the home.
std::string PlayedGame::ProgressFile() const {
    const fs::path player = Home() / kPlayerFolder;
    if (!fs::is_directory(player)) return {};
    for (const auto& entry : fs::directory_iterator(player)) {
        if (entry.path().extension() == ".profile") {
            return m_home.Read(fs::relative(entry.path(), Home()).string());
        }
    }
    return {};
}

bool PlayedGame::Play(const fs::path& folder, const fs::path& script) {
    GameProcess game(Start(folder, "--input-script=" + script.string()));
    if (!game.Started()) {
        ADD_FAILURE() << "the game did not start";
        return false;
    }
    // Waits as long as the script makes progress: a step that never comes to pass fails it,
    // and so does a game that does not end once its script has.
    size_t steps = 0;
    int idleRounds = 0;
    while (!game.HasEnded() && idleRounds < kRoundsPerStep) {
        // Wakes on a new step or on the game's end, whichever comes first; false means the round
        // ran out with neither.
        const bool moved = testing_support::WaitFor(
            [&] { return CountSteps(Log()) != steps || game.HasEnded(); });
        const size_t now = CountSteps(Log());
        // Only rounds in a row count: five idle rounds followed by a new step start again at 0,
        // while six give up after about three minutes.
        idleRounds = moved && now != steps ? 0 : idleRounds + 1;
        steps = now;
    }
    const bool ended = game.HasEnded();
    // Wait is called only on an ended game, since on one that hangs it would hold up the test; -1
    // stands for no exit code.
    const int code = ended ? game.Wait() : -1;
    const std::string log = Log();
    const bool finished = log.find("Input script: finished") != std::string::npos;
    // An exit code of 0 alone is not enough: the script must also have reached its end and the log
    // must have been closed.
    if (!ended || !finished || code != 0 || log.find(" Log end: ") == std::string::npos) {
        ADD_FAILURE() << "the script " << (finished ? "finished" : "stopped") << ", the game "
                      << (ended ? "ended with code " + std::to_string(code) : "still runs")
                      << "; the log's end:\n"
                      << Tail(log) << "\nstandard error:\n"
                      << Tail(m_home.Read("errors.txt"));
        return false;
    }
    return true;
}

fs::path PlayedGame::WritePacks() {
    GameProcess pack(Start(Game(), "-pack"));
    EXPECT_TRUE(pack.Started());
    EXPECT_EQ(pack.Wait(), 0);
    const fs::path packs = Home() / "packs";
    fs::create_directories(packs);
    // The packs exist only once the process has ended, so the moves come after Wait. They take the
    // names of the source folders they replace, which is why the check below asks for a regular
    // file.
    fs::rename(Game() / "my_data", packs / "data");
    fs::rename(Game() / "my_localization", packs / "localization");
    EXPECT_TRUE(fs::is_regular_file(packs / "data"));
    return packs;
}

}  // namespace app_testing
