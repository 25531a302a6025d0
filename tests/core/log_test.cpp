/*
 * Runs cLog against a temporary folder and checks its two outputs: the log file and the lines sent
 * to the debug output. The fixture routes the debug output through Capture into g_debugLines, so a
 * test logs something, then compares that list and the text read back from the folder. Where the
 * closing trailer matters, the log lives in an inner block, because the trailer is written when
 * the log is destroyed. Tests that go through LOG_INFO or platform::Log use the shared instance,
 * which outlives the test and is therefore reset in TearDown.
 */
#include "core/log.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <regex>
#include <thread>
#include <vector>

#include "core/config.h"
#include "core/files/file_system.h"
#include "platform/native_path.h"
#include "platform/platform_log.h"
#include "support/temp_dir.h"

namespace {

using testing_support::TempDir;

// Global because Capture is a plain function with no object to keep state in. The tests compare
// exact counts and positions, so it has to be empty when a test starts.
std::vector<std::string> g_debugLines;

// Takes no lock, so calls must come one at a time even when several threads log; the threads test
// counts on cLog for that.
void Capture(const std::string& line) {
    g_debugLines.push_back(line);
}

class LogTest : public testing::Test {
protected:
    void SetUp() override {
        g_debugLines.clear();
        cLog::SetDebugOutput(Capture);
    }
    // Without the Init here the shared instance would still hold a path into this test's own
    // folder while later tests run.
    void TearDown() override {
        // The shared instance goes back to writing nowhere but the debug output.
        cLog::Instance()->Init("test", false, false, Folder());
        cLog::SetDebugOutput(nullptr);
    }
    // cLog is given folders in the program's path form, to which tests append parts such as
    // \logs\deep, while m_dir itself is used with native paths.
    std::string Folder() const { return platform::ToProgramPath(m_dir.path().string()); }

    // One message of each level from the fixed place "game.cpp", line 211.
    static void WriteEachLevel(cLog& log) {
        log.Printf(kLogInfo, "game.cpp", 211, "started %d", 1);
        log.Printf(kLogWarning, "game.cpp", 211, "abc");
        log.Printf(kLogError, "game.cpp", 211, "missing %s", "wall.png");
        // Fatal writes its entry and then throws a std::string. Catching it here lets the caller
        // go on and check what was written.
        EXPECT_THROW(log.Fatal("game.cpp", 211, "no device"), std::string);
    }

    // The framework builds a new fixture object for each test, so one test's log file is not seen
    // by the next.
    TempDir m_dir;
};

// The dates of the header and trailer vary; everything else is fixed.
std::string WithoutDates(const std::string& text) {
    // A one-digit day is padded with a blank instead of a zero, hence the [ 0-9] before the second
    // digit. Static, so the pattern is compiled once.
    static const std::regex date(
        "[A-Z][a-z]{2} [A-Z][a-z]{2} [ 0-9]\\d \\d\\d:\\d\\d:\\d\\d \\d{4}");
    return std::regex_replace(text, date, "DATE");
}

// An info entry is the bare text and a line feed. Warnings and errors get a blank line before and
// after and a closing "!", so two blank lines meet between them. The abort entry has neither, and
// the blank line after it belongs to the trailer.
const char kExpectedFile[] =
    "======== lk4 Log: DATE ========\n"
    "\n"
    "started 1\n"
    "\n"
    "Warning: abc!\n"
    "\n"
    "\n"
    "game.cpp(211): Error: missing wall.png!\n"
    "\n"
    "game.cpp(211): PROGRAM ABORTING! no device\n"
    "\n"
    "======== lk4 Log end: DATE ========\n";

TEST_F(LogTest, FileEntriesInBothModes) {
    // Both passes use the same folder and file name, so the second also shows that Init replaces
    // the first pass's file; otherwise the text would hold two logs.
    for (const bool hardLog : {true, false}) {
        {
            cLog log;
            log.Init("lk4", true, hardLog, Folder());
            WriteEachLevel(log);
        }
        EXPECT_EQ(WithoutDates(m_dir.Read("lk4.txt")), kExpectedFile) << "hard log " << hardLog;
    }
}

TEST_F(LogTest, DebugOutputHasOneLinePerMessage) {
    cLog log;
    WriteEachLevel(log);  // before Init: the debug output only
    // Compared with the file, these lines have no blank lines around them and no "!" at the end,
    // and info and warning lines do not name their place.
    const std::vector<std::string> expected = {
        "started 1\n",
        "Warning: abc\n",
        "game.cpp(211): Error: missing wall.png\n",
        "game.cpp(211): PROGRAM ABORTING! no device\n",
    };
    EXPECT_EQ(g_debugLines, expected);
    EXPECT_TRUE(std::filesystem::is_empty(m_dir.path()));
}

// Messages whose formats end in a line feed (the script reader's, as their texts are given)
// keep it in the file, while standard error still gets one line per message.
TEST_F(LogTest, AMessagesOwnLineFeedStaysInTheFileButNotOnTheDebugOutput) {
    {
        cLog log;
        log.Init("lk4", true, true, Folder());
        log.Printf(kLogError, "game.cpp", 211, "Location '%s' error. Object '%s' not found\n",
                   "location1", "no_such_object");
        log.Printf(kLogInfo, "game.cpp", 211, "two ends\r\n\n");
        log.PlayerError("game.cpp", 211, "no display\n");
    }
    EXPECT_EQ(g_debugLines,
              (std::vector<std::string>{
                  "game.cpp(211): Error: Location 'location1' error. Object 'no_such_object' not "
                  "found\n",
                  "two ends\n", "no display\n"}));
    // In the file the message's own line feed comes before the added ending, so the "!" lands on a
    // line of its own. The debug output drops all trailing "\r" and "\n" first and adds a single
    // "\n".
    const std::string file = m_dir.Read("lk4.txt");
    EXPECT_NE(file.find("\ngame.cpp(211): Error: Location 'location1' error. Object "
                        "'no_such_object' not found\n!\n\n"),
              std::string::npos)
        << file;
    EXPECT_NE(file.find("two ends\r\n\n\n"), std::string::npos) << file;
}

TEST_F(LogTest, APlayerErrorIsAnErrorEntryInTheFileAndTheBareTextOnTheDebugOutput) {
    {
        cLog log;
        log.Init("lk4", true, true, Folder());
        log.PlayerError("game.cpp", 211, "no display: %s", "none set");
    }
    EXPECT_EQ(g_debugLines, std::vector<std::string>{"no display: none set\n"});
    EXPECT_NE(m_dir.Read("lk4.txt").find("\ngame.cpp(211): Error: no display: none set!\n\n"),
              std::string::npos);
}

TEST_F(LogTest, SwitchedOffWritesNoFileButStillReportsAndThrows) {
    m_dir.Write("lk4.txt", "earlier run");
    {
        cLog log;
        // The second argument switches the file off. The earlier content must survive, so a
        // disabled log may not even truncate the file.
        log.Init("lk4", false, true, Folder());
        WriteEachLevel(log);
    }
    EXPECT_EQ(m_dir.Read("lk4.txt"), "earlier run");
    EXPECT_EQ(g_debugLines.size(), 4u);
}

TEST_F(LogTest, InitStartsTheFileAfreshAndCreatesTheFolder) {
    m_dir.Write("logs/deep/lk4.txt", "earlier run\n");
    const std::string folder = Folder() + "\\logs\\deep";
    cLog log;
    log.Init("lk4", true, true, folder);
    // The log is still alive, so the header is there without a trailer. It also shows that the
    // header reaches the disk during Init, not at the end.
    EXPECT_EQ(WithoutDates(m_dir.Read("logs/deep/lk4.txt")), "======== lk4 Log: DATE ========\n\n");

    cLog fresh;
    fresh.Init("lk4", true, true, Folder() + "\\new\\folder");
    EXPECT_FALSE(m_dir.Read("new/folder/lk4.txt").empty());
}

TEST_F(LogTest, HardLogReopensAFileDeletedBetweenMessages) {
    cLog log;
    log.Init("lk4", true, true, Folder());
    // Hard log opens the file anew for a message, so the text lands in a new file, which gets no
    // second header. A stream kept open would go on writing to the deleted file.
    std::filesystem::remove(m_dir.path() / "lk4.txt");
    log.Printf(kLogInfo, "a.cpp", 1, "after delete");
    EXPECT_EQ(m_dir.Read("lk4.txt"), "after delete\n");
}

TEST_F(LogTest, LongMessagesAreWrittenWhole) {
    // Far longer than a typical fixed formatting buffer, so a cut or dropped tail would show in
    // the comparison.
    const std::string path(5000, 'p');
    cLog log;
    log.Init("lk4", true, false, Folder());
    log.Printf(kLogInfo, "a.cpp", 1, "Could not open file: %s", path.c_str());
    ASSERT_EQ(g_debugLines.size(), 1u);
    EXPECT_EQ(g_debugLines[0], "Could not open file: " + path + "\n");
}

TEST_F(LogTest, AnUnopenableFileNeverComesBackIntoTheLogAndIsSaidOnce) {
    // A file where the log folder should be: every open of the log file fails.
    m_dir.Write("blocked", "not a folder");
    cLog* log = cLog::Instance();
    // The path runs through a regular file, so neither the folder nor the log file in it can be
    // created.
    log->Init("lk4", true, true, Folder() + "\\blocked");
    LOG_INFO("first");
    LOG_INFO("second");
    // The failure goes to the debug output once; the messages follow it alone.
    ASSERT_EQ(g_debugLines.size(), 3u);
    EXPECT_NE(g_debugLines[0].find("Could not open file"), std::string::npos);
    EXPECT_EQ(g_debugLines[1], "first\n");
    EXPECT_EQ(g_debugLines[2], "second\n");

    // Once the file opens again, a later failure is news again.
    std::filesystem::remove(m_dir.path() / "blocked");
    std::filesystem::create_directory(m_dir.path() / "blocked");
    // This successful write is what ends the silence about failures. The list then grows from 3 to
    // 7: "third", the new failure, "fourth" and "fifth".
    LOG_INFO("third");
    std::filesystem::remove_all(m_dir.path() / "blocked");
    m_dir.Write("blocked", "not a folder");
    LOG_INFO("fourth");
    LOG_INFO("fifth");
    ASSERT_EQ(g_debugLines.size(), 7u);
    EXPECT_EQ(g_debugLines[3], "third\n");
    EXPECT_NE(g_debugLines[4].find("Could not open file"), std::string::npos);
    EXPECT_EQ(g_debugLines[6], "fifth\n");
    EXPECT_EQ(m_dir.Read("blocked"), "not a folder");
}

// While it lives no file of this process grows past `bytes`: a write beyond fails as on a full
// disk (stopping root too), and its end makes room again.
class FileSizeLimit {
public:
    // By default the signal for exceeding the limit ends the process. It is ignored before the
    // limit drops, so an oversized write returns an error instead.
    explicit FileSizeLimit(size_t bytes) : m_oldSignal(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        // Only the soft limit is lowered. The hard limit stays, so the destructor may raise the
        // soft one again without special rights.
        limit.rlim_cur = bytes;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    ~FileSizeLimit() {
        // The reverse of the constructor: the old limit returns first, so the signal's old
        // handling is not active while the small limit still holds.
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldSignal);
    }
    // A copy would restore the limit and the signal handling a second time.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_oldSignal)(int);
};

TEST_F(LogTest, AFileWithoutRoomIsSaidOnceAndLaterMessagesGoOnWhenThereIsRoom) {
    // The message names the file by its native path, though Init was given the program form, and
    // ends with the system's text for the error.
    const std::string failure = "Error: Could not write the log file " +
                                (m_dir.path() / "lk4.txt").string() + " (File too large)";
    for (const bool hardLog : {false, true}) {
        SCOPED_TRACE(hardLog ? "hard log" : "file kept open");
        g_debugLines.clear();
        cLog log;
        log.Init("lk4", true, hardLog, Folder());
        log.Printf(kLogInfo, "a.cpp", 1, "before");
        const std::string before = m_dir.Read("lk4.txt");
        {
            // Room for a few bytes of the first message only.
            const FileSizeLimit full(before.size() + 4);
            log.Printf(kLogInfo, "a.cpp", 1, "lost while full");
            log.Printf(kLogInfo, "a.cpp", 1, "also lost");
        }
        log.Printf(kLogInfo, "a.cpp", 1, "after");
        // Whole entries only: the cut one is gone.
        EXPECT_EQ(m_dir.Read("lk4.txt"), before + "after\n");
        {
            // With a limit of 0 not even one byte can be written.
            const FileSizeLimit full(0);
            log.Printf(kLogInfo, "a.cpp", 1, "lost again");
        }
        // Five lines are messages and two are failures, one for each spell without room, however
        // many messages were lost in it.
        ASSERT_EQ(g_debugLines.size(), 7u);
        EXPECT_EQ(g_debugLines[0], "before\n");
        EXPECT_NE(g_debugLines[1].find(failure), std::string::npos) << g_debugLines[1];
        EXPECT_EQ(g_debugLines[2], "lost while full\n");
        EXPECT_EQ(g_debugLines[3], "also lost\n");
        EXPECT_EQ(g_debugLines[4], "after\n");
        // Written again in between, so a new failure is news again.
        EXPECT_NE(g_debugLines[5].find(failure), std::string::npos) << g_debugLines[5];
        EXPECT_EQ(g_debugLines[6], "lost again\n");
    }
}

TEST_F(LogTest, PlatformMessagesReachTheLog) {
    cLog* log = cLog::Instance();
    log->Init("lk4", true, true, Folder());
    platform::Log(platform::LogLevel::Warning, "no audio device (%d)", 3);
    EXPECT_EQ(WithoutDates(m_dir.Read("lk4.txt")),
              "======== lk4 Log: DATE ========\n\n\nWarning: no audio device (3)!\n\n");
}

TEST_F(LogTest, InitTakesItsSettingsFromTheConfiguration) {
    cConfig* config = cConfig::Instance();
    config->SetValue("short_name", "lk4");
    config->SetValue("log_directory", Folder() + "\\logs");
    // The order matters: had "TRUE" come second and counted as true, its Init would have replaced
    // the file written for "1".
    for (const char* enabled : {"TRUE", "1"}) {
        config->SetValue("log", enabled);
        cLog log;
        log.Init();
        log.Printf(kLogInfo, "a.cpp", 1, "%s", enabled);
    }
    EXPECT_EQ(GetLogDirectory(), Folder() + "\\logs");
    // "TRUE" is not a true value: only the second start wrote its file.
    EXPECT_EQ(WithoutDates(m_dir.Read("logs/lk4.txt")),
              "======== lk4 Log: DATE ========\n\n1\n\n======== lk4 Log end: DATE ========\n");
}

TEST_F(LogTest, MessagesFromSeveralThreadsStayWhole) {
    cLog log;
    log.Init("lk4", true, false, Folder());
    constexpr int kThreads = 4;
    constexpr int kMessages = 200;
    {
        std::vector<std::jthread> threads;
        for (int t = 0; t < kThreads; ++t) {
            // The thread number is also passed as the line number, so each entry carries it twice.
            threads.emplace_back([&log, t] {
                for (int m = 0; m < kMessages; ++m) {
                    log.Printf(kLogError, "thread.cpp", t, "thread %d message %d", t, m);
                }
            });
        }
    }
    const std::string text = m_dir.Read("lk4.txt");
    // The \1 requires the thread number in the text to equal the one in the brackets, so an entry
    // mixed from two threads does not match. The blank lines belong to the pattern, so a torn
    // entry is not counted either.
    const std::regex entry("\nthread\\.cpp\\((\\d)\\): Error: thread \\1 message \\d+!\n\n");
    const auto begin = std::sregex_iterator(text.begin(), text.end(), entry);
    // The threads were joined at the end of the block above, so 4 * 200 = 800 entries must be in
    // the file, although the log still holds it open.
    EXPECT_EQ(std::distance(begin, std::sregex_iterator()), kThreads * kMessages);
    EXPECT_EQ(g_debugLines.size(), size_t(kThreads * kMessages));
}

}  // namespace
