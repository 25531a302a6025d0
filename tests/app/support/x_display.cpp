/*
 * Starts helper processes for end-to-end tests and makes sure they are ended and reaped. XDisplay
 * spawns Xvfb, learns its display number through a pipe, and Run then points other programs at
 * that display and collects their output. SharedProcessor occupies one processor with a shell loop
 * and starts other work there by narrowing the calling thread's affinity for a moment.
 * Constructors do not throw on a failed start: they leave an empty name or a pid of -1, which
 * callers check before relying on the object.
 */
#include "app/support/x_display.h"

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

extern char** environ;

namespace app_testing {
namespace {

// Far longer than Xvfb takes to start on a loaded machine; only a server that never starts
// (or hangs) reaches it.
constexpr int kServerStartMilliseconds = 120000;

// The pointers lead into `texts`, which must outlive the spawn call and stay unchanged until then.
// The closing null is how argv and envp mark their end.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// This process's environment with one variable set.
std::vector<std::string> EnvironmentWith(const std::string& name, const std::string& value) {
    std::vector<std::string> texts;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        // Drops the old entry so the name occurs once. The "=" keeps longer names: replacing
        // DISPLAY leaves a DISPLAY_X alone.
        if (text.rfind(name + "=", 0) != 0) texts.push_back(text);
    }
    texts.push_back(name + "=" + value);
    return texts;
}

// Reads until the line ends, the writer closes its end, or the time is up.
std::string ReadLine(int fd, int milliseconds) {
    std::string line;
    pollfd wait{fd, POLLIN, 0};
    // A line may arrive in pieces, so chunks are joined until a newline shows up; the time limit
    // applies to each poll.
    while (line.find('\n') == std::string::npos && poll(&wait, 1, milliseconds) > 0) {
        char buffer[64];
        const ssize_t got = read(fd, buffer, sizeof(buffer));
        if (got <= 0) break;
        line.append(buffer, size_t(got));
    }
    return line;
}

}  // namespace

// The first match in PATH order wins and empty entries are skipped. XDisplay needs the full path
// because posix_spawn, unlike posix_spawnp, does not search PATH.
std::string FindProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "/usr/bin:/bin");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::string candidate = folder + "/" + name;
        if (!folder.empty() && access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

XDisplay::XDisplay(int width, int height, const std::filesystem::path& log) {
    const std::string server = FindProgram("Xvfb");
    if (server.empty()) {
        m_error =
            "Xvfb is not installed (the Debian package xvfb, which the test command "
            "installs from scripts/packages.txt)";
        return;
    }
    int ready[2];
    if (pipe(ready) != 0) {
        m_error = "no pipe for Xvfb's display number";
        return;
    }
    // Xvfb picks a free display number itself and writes it to the descriptor it is given
    // once it takes connections.
    constexpr int kReadyFd = 3;
    std::vector<std::string> words{
        server,      "-displayfd", std::to_string(kReadyFd),
        "-screen",   "0",          std::to_string(width) + "x" + std::to_string(height) + "x24",
        "-nolisten", "tcp"};
    std::vector<char*> argv = Pointers(words);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The read end goes first: it may be the very descriptor the write end is put on.
    posix_spawn_file_actions_addclose(&actions, ready[0]);
    posix_spawn_file_actions_adddup2(&actions, ready[1], kReadyFd);
    // Standard output must be opened on the log before descriptor 2 is copied from it, so both
    // share one file and one write position.
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    if (posix_spawn(&m_pid, server.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
        // The pid is unspecified after a failed spawn, and the destructor must not signal a stray
        // one.
        m_pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    // With this copy closed, an Xvfb that dies early ends the read at once; otherwise the wait
    // would last the full two minutes.
    close(ready[1]);
    const std::string number = m_pid > 0 ? ReadLine(ready[0], kServerStartMilliseconds) : "";
    close(ready[0]);
    // "99\n" passes and becomes ":99". After a failure here a server that did start keeps its pid,
    // so the destructor still ends it.
    if (number.empty() || number.find_first_not_of("0123456789\n") != std::string::npos) {
        m_error = "Xvfb gave no display number (its messages are in " + log.string() + ")";
        return;
    }
    m_name = ":" + number.substr(0, number.find('\n'));
}

XDisplay::~XDisplay() {
    // Also keeps -1 away from kill, which would signal every process it may reach.
    if (m_pid <= 0) return;
    kill(m_pid, SIGTERM);
    waitpid(m_pid, nullptr, 0);
}

// Standard error is not captured. A program that could not be started leaves the result at its
// defaults, exit code -1 and no output.
ProgramResult XDisplay::Run(const std::vector<std::string>& words) const {
    ProgramResult result;
    int output[2];
    if (words.empty() || pipe(output) != 0) return result;
    std::vector<std::string> environment = EnvironmentWith("DISPLAY", m_name);
    std::vector<std::string> arguments = words;
    std::vector<char*> envp = Pointers(environment);
    std::vector<char*> argv = Pointers(arguments);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    posix_spawn_file_actions_adddup2(&actions, output[1], 1);
    pid_t pid = -1;
    const bool started =
        posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // The read loop below ends only when every write end is closed, this one included.
    close(output[1]);
    if (started) {
        char buffer[512];
        // The output is drained before waitpid: a program that fills the pipe would block and
        // never exit if it were waited for first.
        for (ssize_t got; (got = read(output[0], buffer, sizeof(buffer))) > 0;) {
            result.output.append(buffer, size_t(got));
        }
    }
    close(output[0]);
    int status = 0;
    if (started && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
        result.exitCode = WEXITSTATUS(status);
    }
    return result;
}

bool XDisplay::Xdotool(const std::vector<std::string>& arguments) const {
    std::vector<std::string> words{"xdotool"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return Run(words).exitCode == 0;
}

SharedProcessor::SharedProcessor() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof(allowed), &allowed) != 0) return;
    // Counts down and stops at the first hit, so with processors 0 to 7 allowed it takes 7.
    for (int processor = CPU_SETSIZE - 1; processor >= 0 && m_processor < 0; --processor) {
        if (CPU_ISSET(processor, &allowed)) m_processor = processor;
    }
    StartOnIt([this] {
        std::vector<std::string> words{"/bin/sh", "-c", "while :; do :; done"};
        std::vector<char*> argv = Pointers(words);
        if (posix_spawn(&m_busy, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
            m_busy = -1;
        }
    });
}

SharedProcessor::~SharedProcessor() {
    if (m_busy <= 0) return;
    // The loop has nothing to tidy up, so it is killed outright; waitpid then removes the zombie.
    kill(m_busy, SIGKILL);
    waitpid(m_busy, nullptr, 0);
}

// A child inherits the affinity of the thread that spawns it, so it stays on the processor after
// this thread gets its old set back. If pinning fails, `start` still runs, only without the
// restriction.
void SharedProcessor::StartOnIt(const std::function<void()>& start) const {
    cpu_set_t saved;
    CPU_ZERO(&saved);
    const bool known = sched_getaffinity(0, sizeof(saved), &saved) == 0;
    cpu_set_t one;
    CPU_ZERO(&one);
    if (m_processor >= 0) CPU_SET(m_processor, &one);
    const bool pinned = known && m_processor >= 0 && sched_setaffinity(0, sizeof(one), &one) == 0;
    start();
    if (pinned) sched_setaffinity(0, sizeof(saved), &saved);
}

}  // namespace app_testing
