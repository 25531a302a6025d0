/*
 * Starts the running test binary again with a single test selected and reports how that process
 * ended. The environment and arguments are built first, then the child is spawned with its output
 * going to a file, and its wait status is turned into a ChildResult. If spawning or waiting fails,
 * both flags of the result stay false.
 */
#include "child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

extern char** environ;

namespace testing_support {

ChildResult RunTestInChild(const std::string& testName,
                           const std::map<std::string, std::string>& environment,
                           const std::filesystem::path& output) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
    for (const auto& [name, value] : environment) variables.push_back(name + "=" + value);
    // Pointers are taken only once `variables` is complete, as a later push_back could move the
    // strings they point into.
    std::vector<char*> envp;
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);

    std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=" + testName;
    std::string alsoDisabled = "--gtest_also_run_disabled_tests";
    // An exception must reach the child's own terminate handling, not the test framework.
    std::string letExceptionsOut = "--gtest_catch_exceptions=0";
    char* argv[] = {program.data(), filter.data(), alsoDisabled.data(), letExceptionsOut.data(),
                    nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Actions run in the order added: output must already be the file when error is duplicated
    // from it. Both then share one file offset and do not overwrite each other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    ChildResult result;
    const int error = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) return result;
    int status = 0;
    pid_t waited;
    // A signal arriving in this process can interrupt the wait, which is then simply repeated.
    do {
        waited = waitpid(child, &status, 0);
    } while (waited < 0 && errno == EINTR);
    if (waited < 0) return result;
    if (WIFEXITED(status)) {
        result.exited = true;
        result.status = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        result.signaled = true;
        result.status = WTERMSIG(status);
    }
    return result;
}

}  // namespace testing_support
