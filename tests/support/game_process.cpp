/*
 * Spawns the game and keeps track of the child until it is reaped. A child's status can be
 * collected only once, so m_pid, m_ended and m_status are shared: HasEnded polls and stores the
 * status, Wait uses the stored one or blocks, and the destructor kills and reaps a child that
 * neither has collected.
 */
#include "support/game_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace testing_support {
namespace {

std::vector<std::string> EnvironmentFor(const GameStart& start) {
    std::map<std::string, std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        // Only the first equals sign splits, so "A=b=c" gives the name A and the value "b=c".
        const size_t equals = text.find('=');
        if (equals != std::string::npos)
            variables[text.substr(0, equals)] = text.substr(equals + 1);
    }
    // Removal comes first, so a name that is both unset and given a value ends up with that value.
    for (const std::string& name : start.unset) variables.erase(name);
    for (const auto& [name, value] : start.environment) variables[name] = value;
    std::vector<std::string> texts;
    for (const auto& [name, value] : variables) texts.push_back(name + "=" + value);
    return texts;
}

// The pointers lead into the strings themselves, so texts must stay alive and unchanged until the
// spawn has returned. The null marks the end of the array.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

std::map<std::string, std::string> HeadlessEnvironment(const std::filesystem::path& home) {
    return {{"XDG_DATA_HOME", (home / "data").string()},
            {"XDG_RUNTIME_DIR", home.string()},
            {"HOME", home.string()},
            {"SDL_VIDEODRIVER", "offscreen"},
            {"SDL_AUDIODRIVER", "dummy"}};
}

GameProcess::GameProcess(const GameStart& start) {
    std::vector<std::string> environment = EnvironmentFor(start);
    std::vector<std::string> words{GamePath()};
    words.insert(words.end(), start.arguments.begin(), start.arguments.end());
    std::vector<char*> envp = Pointers(environment);
    std::vector<char*> argv = Pointers(words);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!start.folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, start.folder.c_str());
    if (!start.errorOutput.empty()) {
        posix_spawn_file_actions_addopen(&actions, 2, start.errorOutput.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    // posix_spawn returns an error number and may leave the pid undefined on failure, hence the
    // explicit -1 that Started tests.
    if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) m_pid = -1;
    posix_spawn_file_actions_destroy(&actions);
}

GameProcess::~GameProcess() {
    if (m_pid > 0 && !m_ended) {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
}

void GameProcess::Signal(int signal) {
    if (m_pid > 0) kill(m_pid, signal);
}

int GameProcess::Wait() {
    int status = m_status;
    const pid_t pid = m_pid;
    // Cleared before waiting, so that the destructor does not reap the child again.
    m_pid = -1;
    if (!m_ended && waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool GameProcess::HasEnded() {
    if (m_ended || m_pid <= 0) return true;
    // With WNOHANG, waitpid returns 0 while the child runs, which leaves m_ended false.
    m_ended = waitpid(m_pid, &m_status, WNOHANG) == m_pid;
    return m_ended;
}

std::string GameProcess::GamePath() {
    return std::string(GAME_BUILD_DIR) + "/app/game";
}

}  // namespace testing_support
