// A real X server for end-to-end tests: Xvfb on a display number it picks itself, programs
// run against it (xdotool's pointer, keys and window queries), and processes started on one
// processor with a busy loop beside them, as on a slow machine. A missing program fails the
// test that needs it: the test command installs them (scripts/packages.txt).
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace app_testing {

// The full path of a program on PATH, or empty.
std::string FindProgram(const std::string& name);

struct ProgramResult {
    int exitCode = -1;  // -1 when it could not be run or ended by a signal
    std::string output;
};

class XDisplay {
public:
    // Starts Xvfb with one screen of that size; its messages go to `log`.
    XDisplay(int width, int height, const std::filesystem::path& log);
    // Ends the server.
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    // ":N" once the server is ready, empty when it never became so (Error says why).
    const std::string& Name() const { return m_name; }
    const std::string& Error() const { return m_error; }

    // Runs a program with DISPLAY set to this server and waits for it; its standard output.
    ProgramResult Run(const std::vector<std::string>& words) const;
    // xdotool with these arguments; true when it succeeded.
    bool Xdotool(const std::vector<std::string>& arguments) const;

private:
    pid_t m_pid = -1;
    std::string m_name;
    std::string m_error;
};

// One processor (the last this process may use) with a busy loop on it while this lives:
// what is started on it gets about half of it, frames as slow as on a loaded machine.
class SharedProcessor {
public:
    SharedProcessor();
    // Ends the busy loop.
    ~SharedProcessor();
    SharedProcessor(const SharedProcessor&) = delete;
    SharedProcessor& operator=(const SharedProcessor&) = delete;

    bool IsBusy() const { return m_busy > 0; }
    // Runs `start` with this thread on the processor, so the processes it starts (and all
    // their threads) stay there.
    void StartOnIt(const std::function<void()>& start) const;

private:
    int m_processor = -1;
    pid_t m_busy = -1;
};

}  // namespace app_testing
