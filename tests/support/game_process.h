// Starts the built game executable as a child process, the way a player or a script does, with
// an environment, arguments and a current folder of the test's choosing.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/wait_for.h"

namespace testing_support {

// A start without a window system or a sound device, whose data home, runtime folder and home
// are below home: the player's files stay in the test's own folder.
std::map<std::string, std::string> HeadlessEnvironment(const std::filesystem::path& home);

struct GameStart {
    std::map<std::string, std::string> environment;  // added to the test's own, or replacing it
    std::vector<std::string> unset;                  // taken out of the test's own environment
    std::vector<std::string> arguments;
    std::filesystem::path folder;       // the current folder; the test's own when empty
    std::filesystem::path errorOutput;  // where standard error goes; the test's own when empty
};

class GameProcess {
public:
    explicit GameProcess(const GameStart& start);
    GameProcess(const std::map<std::string, std::string>& environment,
                const std::vector<std::string>& arguments = {},
                const std::filesystem::path& folder = {})
        : GameProcess(GameStart{environment, {}, arguments, folder, {}}) {}
    // A game still running is killed.
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool Started() const { return m_pid > 0; }
    // The process's id while it has not been waited for, else -1.
    pid_t Pid() const { return m_pid; }
    void Signal(int signal);
    // The exit code, or -1 when it ended by a signal. Waits as long as it takes.
    int Wait();
    // Whether it has ended (Wait then returns at once).
    bool HasEnded();

    static std::string GamePath();

private:
    pid_t m_pid = -1;
    // The status of a process HasEnded saw end.
    int m_status = 0;
    bool m_ended = false;
};


}  // namespace testing_support
