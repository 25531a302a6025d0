// The built game started as a child process, the way a player starts it: the test's
// environment plus overrides, optional arguments and working folder.
#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

// Spawns the game as a child process and owns its process id until the child is reaped. The
// constructor builds the environment and argument blocks and starts the child; Started() tells
// whether that worked. Signal() belongs between a successful start and Wait(), since Wait() gives
// the id up. A child nobody waited for is killed and reaped by the destructor.
extern char** environ;

namespace testing_support {

class GameProcess {
public:
    GameProcess(const std::map<std::string, std::string>& overrides,
                const std::vector<std::string>& arguments = {},
                const std::filesystem::path& folder = {}) {
        std::vector<std::string> texts = EnvironmentWith(overrides);
        std::vector<char*> envp;
        // The pointers lead into texts, so texts must stay unchanged until posix_spawn returns.
        for (std::string& text : texts) envp.push_back(text.data());
        envp.push_back(nullptr);
        std::string program = GamePath();
        std::vector<std::string> words = arguments;
        std::vector<char*> argv{program.data()};
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Only the child changes folder, before the program is loaded; the test's own stays.
        if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
        // posix_spawn returns an error number and may leave the id unspecified, hence the reset.
        if (posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()))
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~GameProcess() {
        // After Wait() or a failed start the id is -1, which kill() would take as every process it
        // may signal.
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool Started() const { return m_pid > 0; }
    void Signal(int signal) { kill(m_pid, signal); }
    // The exit code, or -1 when it ended by a signal. Waits as long as it takes.
    int Wait() {
        int status = 0;
        const pid_t pid = m_pid;
        // Cleared first, so the destructor cannot signal a reaped id that the system may have
        // reused.
        m_pid = -1;
        if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
        return WEXITSTATUS(status);
    }

    static std::string GamePath() { return std::string(GAME_BUILD_DIR) + "/app/game"; }

private:
    static std::vector<std::string> EnvironmentWith(
        const std::map<std::string, std::string>& overrides) {
        std::map<std::string, std::string> variables;
        for (char** entry = environ; *entry; ++entry) {
            const std::string text = *entry;
            // The first '=' splits: "A=b=c" gives name "A" and value "b=c".
            const size_t equals = text.find('=');
            if (equals != std::string::npos)
                variables[text.substr(0, equals)] = text.substr(equals + 1);
        }
        // Applied last, so an override replaces the inherited value instead of adding a duplicate
        // name.
        for (const auto& [name, value] : overrides) variables[name] = value;
        std::vector<std::string> texts;
        for (const auto& [name, value] : variables) texts.push_back(name + "=" + value);
        return texts;
    }

    pid_t m_pid = -1;
};

}  // namespace testing_support
