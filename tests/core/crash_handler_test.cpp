/*
 * Crashes child copies of this test program on purpose and checks what the crash handler leaves
 * behind: the ending signal, one dump, a report in the log and on standard error, and a started
 * report program. The parent passes a folder and a mode through environment variables; in the
 * child, DISABLED_Run installs the handler and calls the probe for that mode. In static_init mode
 * the fault comes from an initialiser instead, before any test runs. The parent then reads the
 * results from the shared temporary folder.
 */
#include "core/crash/crash_handler.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"
#include "core/config.h"
#include "core/log.h"
#include "support/temp_dir.h"

// The functions a crash report must name; kept out of line and unchecked by the sanitizers so
// that each fault happens as written.
namespace crash_probe {

#define PROBE_FUNCTION __attribute__((noinline, no_sanitize("address", "undefined")))

PROBE_FUNCTION void WriteThroughNull() {
    // Two volatiles are needed: the outer one hides from the compiler that the pointer is null,
    // the inner one keeps the store from being dropped.
    volatile int* volatile target = nullptr;
    *target = 1;
}

// The depth test reads a volatile, so the compiler cannot prove the recursion endless.
volatile int g_depthLimit = -1;

PROBE_FUNCTION int RecurseForever(int depth) {
    // The padding makes each frame at least 512 bytes, so a stack of 8 MiB is used up within 16384
    // calls.
    volatile char padding[512];
    padding[0] = static_cast<char>(depth);
    if (depth == g_depthLimit) return 0;
    // Adding padding[0] after the call leaves work for each frame, so the compiler cannot turn the
    // recursion into a loop that uses no stack.
    return RecurseForever(depth + 1) + padding[0];
}

PROBE_FUNCTION void ReadPastMappedFile(const std::string& folder) {
    const std::string path = folder + "/mapped";
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ftruncate(fd, 4096) != 0) return;
    auto* bytes = static_cast<volatile char*>(mmap(nullptr, 4096, PROT_READ, MAP_SHARED, fd, 0));
    // Shrinking the file leaves the mapping in place with nothing behind it. Touching the page
    // then raises SIGBUS, where an unmapped address would raise SIGSEGV.
    if (ftruncate(fd, 0) != 0) return;
    std::printf("%d\n", bytes[0]);
}

PROBE_FUNCTION void RunIllegalInstruction() {
    __builtin_trap();
}

PROBE_FUNCTION int DivideByZero() {
    // Volatile operands keep the division from being worked out at compile time, so the processor
    // executes it and the kernel sends SIGFPE.
    volatile int numerator = 7;
    volatile int zero = 0;
    return numerator / zero;
}

PROBE_FUNCTION void CallAbort() {
    std::abort();
}

PROBE_FUNCTION void ThrowString() {
    // Nothing catches this in the child, so it ends in std::terminate and SIGABRT. The report is
    // expected to show the string's text.
    throw std::string("probe message");
}

PROBE_FUNCTION void FailFatally() {
    // Expected to end just like an uncaught std::string holding the formatted text, "probe failure
    // 3".
    LOG_FATAL("probe failure %d", 3);
}

PROBE_FUNCTION void WriteThroughNullOnThread() {
    std::thread worker([] {
        // An alternate signal stack belongs to one thread on Linux, so the preparation is called
        // on the worker itself, ahead of the fault.
        PrepareCrashStackForThread();
        WriteThroughNull();
    });
    worker.join();
}

// Several threads fault at nearly the same moment; only one may write the report.
PROBE_FUNCTION void CrashOnManyThreads() {
    std::vector<std::thread> workers;
    // These workers do not call PrepareCrashStackForThread, so a report must also come from
    // threads that were not prepared.
    for (int i = 0; i < 4; ++i) workers.emplace_back(WriteThroughNull);
    for (std::thread& worker : workers) worker.join();
}

}  // namespace crash_probe

namespace {

using testing_support::TempDir;

// An unset variable reads as empty, so callers test for both at once and never build a string from
// null.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The game installs the handler from a static initialiser; a fault in a later one, before main,
// is reported like any other. Both run only in a child started for the "static_init" mode.
bool InstallBeforeMain() {
    // In any other run this returns false, which also keeps CrashBeforeMain from faulting, so the
    // test program starts normally.
    if (Env("GAME_CRASH_PROBE_MODE") != "static_init") return false;
    const std::string folder = Env("GAME_CRASH_PROBE_DIR");
    return InstallCrashHandler({folder, folder + "/game.txt", folder + "/report.sh"});
}
// Initialisers within one source file run in order of definition, so this must stay above
// g_crashedBeforeMain or the fault would come before the handler.
const bool g_installedBeforeMain = InstallBeforeMain();

bool CrashBeforeMain() {
    if (g_installedBeforeMain) crash_probe::WriteThroughNull();
    return false;
}
const bool g_crashedBeforeMain = CrashBeforeMain();

// Runs only inside the child started by the tests below.
TEST(CrashProbe, DISABLED_Run) {
    const std::string folder = Env("GAME_CRASH_PROBE_DIR");
    const std::string mode = Env("GAME_CRASH_PROBE_MODE");
    // Stops the probe when it is run by hand with disabled tests enabled, as there is then no
    // folder to write into.
    ASSERT_FALSE(folder.empty());
    // The program's own paths use backslashes and may differ in letter case from the disk.
    std::string dumpFolder = folder;
    for (char& c : dumpFolder) c = c == '/' ? '\\' : c;
    // Only the last folder name is put in capitals: "/tmp/ab" becomes "\tmp\AB". The log and
    // script paths keep their real spelling.
    const size_t lastFolder = dumpFolder.rfind('\\') + 1;
    for (size_t i = lastFolder; i < dumpFolder.size(); ++i)
        dumpFolder[i] = char(std::toupper(dumpFolder[i]));
    ASSERT_TRUE(InstallCrashHandler({dumpFolder, folder + "/game.txt", folder + "/report.sh"}));
    const std::string logSetting = Env("GAME_CRASH_PROBE_LOG");
    if (!logSetting.empty()) {
        // As the game starts: the handler first, then the configuration and the log.
        ASSERT_TRUE(InstallCrashHandler());
        cConfig::Instance()->SetValue("log_directory", dumpFolder);
        cConfig::Instance()->SetValue("log", logSetting);
        cLog::Instance()->Init("game", logSetting == "true", true, dumpFolder);
        // Comes after the settings and the log's Init, since it switches the handler from the
        // folders given at installation to the configured ones.
        UseConfiguredCrashFolders();
    }
    if (mode == "null_write") crash_probe::WriteThroughNull();
    if (mode == "stack_overflow") crash_probe::RecurseForever(0);
    if (mode == "bus_error") crash_probe::ReadPastMappedFile(folder);
    if (mode == "illegal_instruction") crash_probe::RunIllegalInstruction();
    if (mode == "divide_by_zero") crash_probe::DivideByZero();
    if (mode == "abort") crash_probe::CallAbort();
    if (mode == "uncaught_string") crash_probe::ThrowString();
    if (mode == "fatal_log") crash_probe::FailFatally();
    if (mode == "thread_null_write") crash_probe::WriteThroughNullOnThread();
    if (mode == "many_threads") crash_probe::CrashOnManyThreads();
    // Reached if the mode is unknown or a probe returned, for example because its file could not
    // be opened. The child then exits normally, and the parent's check for a signal fails.
    FAIL() << "no crash for mode " << mode;
}

// A missing file reads as empty, so a log or marker that was never written shows up as a failed
// comparison in the parent.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

size_t CountOf(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

struct CrashRun {
    testing_support::ChildResult result;
    std::string log;
    std::string output;
    std::vector<std::filesystem::path> dumps;
    std::string reportStarted;  // what the stub report program wrote: the dump path it got
};

CrashRun RunProbe(const TempDir& dir, const std::string& mode) {
    const std::filesystem::path marker = dir.path() / "report_started";
    // The stub writes to a temporary name and renames it afterwards, so once the marker exists its
    // content is complete and the polling below cannot read half a path.
    dir.Write("report.sh", "#!/bin/sh\nprintf '%s' \"$GAME_CRASH_DUMP\" > '" + marker.string() +
                               ".tmp' && mv '" + marker.string() + ".tmp' '" + marker.string() +
                               "'\n");
    // The script needs execute permission to be started as a program.
    std::filesystem::permissions(dir.path() / "report.sh", std::filesystem::perms::owner_all);
    CrashRun run;
    run.result = testing_support::RunTestInChild(
        "CrashProbe.DISABLED_Run",
        {{"GAME_CRASH_PROBE_DIR", dir.path().string()}, {"GAME_CRASH_PROBE_MODE", mode}},
        dir.path() / "output.txt");
    // The report program runs on after the crashed process; give it time to finish.
    for (int i = 0; i < 200 && !std::filesystem::exists(marker); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    run.log = ReadFile(dir.path() / "game.txt");
    run.output = ReadFile(dir.path() / "output.txt");
    run.reportStarted = ReadFile(marker);
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        // Dumps are found by extension because their names contain the time of the crash. All are
        // collected, so a second one would be noticed.
        if (entry.path().extension() == ".dmp") run.dumps.push_back(entry.path());
    }
    return run;
}

struct CrashCase {
    const char* mode;
    int signal;
    const char* fault;
    const char* function;
    // GoogleTest finds this through the argument type and prints the mode in messages, not the raw
    // bytes of the struct.
    friend void PrintTo(const CrashCase& c, std::ostream* os) { *os << c.mode; }
};

class CrashReportTest : public ::testing::TestWithParam<CrashCase> {};

TEST_P(CrashReportTest, LeavesDumpReportAndStartsReportProgram) {
    const CrashCase& c = GetParam();
    TempDir dir;
    const CrashRun run = RunProbe(dir, c.mode);
    SCOPED_TRACE(run.output);

    ASSERT_TRUE(run.result.signaled);
    // After reporting, the handler must still let the process die of the original signal, so
    // whoever started it sees the true cause.
    EXPECT_EQ(run.result.status, c.signal);

    // An assertion that ends the test is needed here, because dumps[0] is used right below.
    ASSERT_EQ(run.dumps.size(), 1u);
    const std::string dumpName = run.dumps[0].filename().string();
    EXPECT_TRUE(std::regex_match(dumpName, std::regex(R"(crash_log_\d{8}-\d{6}\.dmp)")))
        << dumpName;
    const std::string dump = ReadFile(run.dumps[0]);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(dump.rfind("CRASHDUMP 1\nsignal: ", 0), 0u);
    EXPECT_NE(dump.find("\nmaps:\n"), std::string::npos);
    // Outside static_init the child gave the folder with backslashes and capitals, so a match
    // shows that the handler found the real folder and passed on its true path.
    EXPECT_EQ(run.reportStarted, run.dumps[0].string());

    // Exactly one header matters most for many_threads, where several faulting threads could each
    // write a report.
    EXPECT_EQ(CountOf(run.log, "==========CRASH=========="), 1u) << run.log;
    EXPECT_TRUE(std::regex_search(
        run.log,
        std::regex(R"(==========CRASH==========\nDate: \d\d-\d\d-\d\d \d\d:\d\d:\d\d\n)")));
    // The child runs the same binary as this process, so the parent's own path is the one the
    // report must list.
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    EXPECT_NE(run.log.find(" - " + program + "\n"), std::string::npos);
    const std::string programName = std::filesystem::path(program).filename().string();
    EXPECT_NE(run.log.find(programName + " caused an " + c.fault + " in module "),
              std::string::npos)
        << run.log;
    EXPECT_TRUE(std::regex_search(run.log, std::regex(R"(\nRAX=[0-9A-F]{16}  RBX=)")));
    const size_t stack = run.log.find("Stack trace (DBGHELP.dll):\n");
    ASSERT_NE(stack, std::string::npos);
    // Source lines come with debug information; a build without it names functions only.
    const bool hasLines = run.log.find(".cpp, line ") != std::string::npos;
    // Matches one frame: segment and address in hex, the function's name, an optional byte offset
    // and, if the report has source positions, this file's name.
    const std::regex crashingLine(std::string(R"(\n[0-9A-F]{4}:[0-9A-F]{16} \(0x[0-9A-F]{16}.*)") +
                                  c.function + R"((\(\)\+\d{4} byte\(s\))?)" +
                                  (hasLines ? R"(, .*crash_handler_test\.cpp, line \d{4})" : ""));
    // The function may stand on any line of the trace, not just the first: for abort and
    // exceptions, library frames lie above the probe. Searching from the trace's heading keeps
    // earlier text from matching.
    EXPECT_TRUE(std::regex_search(run.log.substr(stack), crashingLine)) << run.log.substr(stack);
    // The same report reached standard error.
    EXPECT_NE(run.output.find("==========CRASH=========="), std::string::npos);
}

// Exceptions end in SIGABRT like a plain abort, so those cases are told apart by the fault text,
// which carries the exception's type and message. In static_init the child dies before it can
// reach DISABLED_Run.
INSTANTIATE_TEST_SUITE_P(
    Modes, CrashReportTest,
    ::testing::Values(CrashCase{"null_write", SIGSEGV, "EXCEPTION_ACCESS_VIOLATION",
                                "crash_probe::WriteThroughNull"},
                      CrashCase{"stack_overflow", SIGSEGV, "EXCEPTION_STACK_OVERFLOW",
                                "crash_probe::RecurseForever"},
                      CrashCase{"bus_error", SIGBUS, "EXCEPTION_IN_PAGE_ERROR",
                                "crash_probe::ReadPastMappedFile"},
                      CrashCase{"illegal_instruction", SIGILL, "EXCEPTION_ILLEGAL_INSTRUCTION",
                                "crash_probe::RunIllegalInstruction"},
                      CrashCase{"divide_by_zero", SIGFPE, "EXCEPTION_INT_DIVIDE_BY_ZERO",
                                "crash_probe::DivideByZero"},
                      CrashCase{"abort", SIGABRT, "SIGABRT (abort)", "crash_probe::CallAbort"},
                      CrashCase{"uncaught_string", SIGABRT,
                                "C++ exception (std::string): probe message",
                                "crash_probe::ThrowString"},
                      CrashCase{"fatal_log", SIGABRT,
                                "C++ exception (std::string): probe failure 3",
                                "crash_probe::FailFatally"},
                      CrashCase{"static_init", SIGSEGV, "EXCEPTION_ACCESS_VIOLATION",
                                "crash_probe::WriteThroughNull"},
                      CrashCase{"thread_null_write", SIGSEGV, "EXCEPTION_ACCESS_VIOLATION",
                                "crash_probe::WriteThroughNull"},
                      CrashCase{"many_threads", SIGSEGV, "EXCEPTION_ACCESS_VIOLATION",
                                "crash_probe::WriteThroughNull"}),
    [](const ::testing::TestParamInfo<CrashCase>& info) { return std::string(info.param.mode); });

// Calls the child directly and not through RunProbe, because it needs the extra log variable and
// has no report program to wait for.
TEST(CrashReport, GoesIntoTheConfiguredLogWhenLoggingIsOn) {
    for (const bool logging : {true, false}) {
        TempDir dir;
        testing_support::ChildResult result =
            testing_support::RunTestInChild("CrashProbe.DISABLED_Run",
                                            {{"GAME_CRASH_PROBE_DIR", dir.path().string()},
                                             {"GAME_CRASH_PROBE_MODE", "null_write"},
                                             {"GAME_CRASH_PROBE_LOG", logging ? "true" : "false"}},
                                            dir.path() / "output.txt");
        EXPECT_TRUE(result.signaled);
        size_t dumps = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            // The comparison adds one for a dump and zero for any other file.
            dumps += entry.path().extension() == ".dmp";
        }
        EXPECT_EQ(dumps, 1u);
        const std::string log = dir.Read("game.txt");
        if (logging) {
            // The log's own header must still come first, which shows that the report was appended
            // to the open log and did not replace it.
            EXPECT_EQ(log.rfind("======== game Log: ", 0), 0u) << log;
            EXPECT_NE(log.find("\n==========CRASH==========\nDate: "), std::string::npos) << log;
        } else {
            // With logging off the configured setting wins over the log path given at the first
            // installation. The dump and the text on standard error are still expected.
            EXPECT_TRUE(log.empty());
        }
        EXPECT_NE(dir.Read("output.txt").find("==========CRASH=========="), std::string::npos);
    }
}

TEST(CrashReport, StackOverflowWarnsOnStandardError) {
    TempDir dir;
    const CrashRun run = RunProbe(dir, "stack_overflow");
    const std::string bangs(33, '!');
    EXPECT_NE(run.output.find(bangs + "\nEXCEPTION_STACK_OVERFLOW occurred\n" + bangs + "\n"),
              std::string::npos);
    // The recursion leaves far more frames than a report lists, so the trace must say that it was
    // cut short.
    EXPECT_NE(run.log.find("Stack trace cut: too many frames."), std::string::npos);
}

}  // namespace
