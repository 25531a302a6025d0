/*
 * Formats messages and sends them to a log file, when enabled, and to a replaceable debug output
 * that starts as standard error. Printf, Fatal and the platform's messages go through Write, which
 * calls WriteEntry and then throws for fatal levels; PlayerError calls WriteEntry directly.
 * WriteEntry holds m_mutex while it writes to both places. With m_hardLog set the file is opened
 * and closed around each entry, otherwise it stays open from Init on. Trouble with the file itself
 * is told to the debug output once, until the file works again.
 */
#include "core/log.h"

#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <system_error>

#include "core/config.h"
#include "core/files/file_stream.h"
#include "core/files/file_system.h"
#include "core/properties/property_value.h"
#include "platform/native_path.h"
#include "platform/platform_log.h"

namespace {

void StandardError(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

cLog::DebugOutput g_debugOutput = StandardError;

// Levels pass through by number, so platform::LogLevel has to agree with the kLog values. The
// message goes to the shared log, whichever log object registered this sink.
void FromPlatform(platform::LogLevel level, const char* message) {
    cLog::Instance()->Write(static_cast<int>(level), "platform", 0, message);
}

std::string FormatArguments(const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    // Measures on a copy, because vsnprintf uses up its va_list and the second pass still needs
    // args. For "%d" and 42 the length is 2, and the second pass gets 3 so that the terminator
    // lands on the string's own null.
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length <= 0) return {};
    std::string text(size_t(length), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, args);
    return text;
}

std::string Now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[64];
    std::strftime(buffer, sizeof buffer, "%a %b %e %H:%M:%S %Y", &local);
    return buffer;
}

// "file(line): " for errors and fatal messages.
std::string Place(const char* file, int line) {
    return std::string(file ? file : "") + "(" + std::to_string(line) + "): ";
}

// Standard error shows a message as one line: a message whose format ends in a line feed
// keeps it in the file but not there.
std::string WithoutLineEnd(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

// The one-line form of a message (standard error); the file entry adds blank lines and "!".
std::string Line(int level, const char* file, int line, const std::string& text) {
    switch (level) {
        case kLogInfo:
            return text;
        case kLogWarning:
            return "Warning: " + text;
        case kLogError:
            return Place(file, line) + "Error: " + text;
        default:
            return Place(file, line) + "PROGRAM ABORTING! " + text;
    }
}

std::string Entry(int level, const char* file, int line, const std::string& text) {
    switch (level) {
        case kLogInfo:
            return text + "\n";
        case kLogWarning:
        case kLogError: {
            std::string entry(1, '\n');
            // The warning "low disk" becomes an empty line, "Warning: low disk!" and another empty
            // line, which sets it apart from the info lines around it.
            return entry.append(Line(level, file, line, text)).append("!\n\n");
        }
        default:
            return Line(level, file, line, text) + "\n";
    }
}

}  // namespace

cLog::cLog() {
    platform::SetLogSink(FromPlatform);
}

cLog::~cLog() {
    // Logs made for tests beside the shared one leave the platform's messages to it.
    if (InstancePointer() == this) platform::SetLogSink(nullptr);
    std::lock_guard lock(m_mutex);
    if (!m_enabled) return;
    WriteToFile("\n======== " + m_shortName + " Log end: " + Now() + " ========\n");
    m_file.reset();
}

void cLog::SetDebugOutput(DebugOutput output) {
    g_debugOutput = output ? output : StandardError;
}

void cLog::Init() {
    cConfig* config = cConfig::Instance();
    Init(config->GetValue("short_name"), StringToBool(config->GetValue("log")),
         StringToBool(config->GetValue("hard_log")), config->GetValue("log_directory"));
}

void cLog::Init(const std::string& shortName, bool enabled, bool hardLog,
                const std::string& logDirectory) {
    std::lock_guard lock(m_mutex);
    m_file.reset();
    m_shortName = shortName;
    m_enabled = enabled;
    m_hardLog = hardLog;
    m_unavailableSaid = false;
    m_writeFailureSaid = false;
    CreateDirectoryTree(logDirectory);
    m_path = logDirectory + "\\" + shortName + ".txt";
    if (!m_enabled) return;
    m_file = OpenForAppend();
    // OpenForAppend goes to the end of what is there, so an earlier log is emptied here, once,
    // before the header.
    if (m_file) m_file->SetSize(0);
    const std::string header = "======== " + m_shortName + " Log: " + Now() + " ========\n\n";
    if (m_file) WriteToOpenFile(header);
    if (m_hardLog) m_file.reset();
}

std::unique_ptr<cFileStream> cLog::OpenForAppend() {
    // Marks the time in which a message may be about opening the log file itself. WriteEntry then
    // leaves the file alone, as writing to it could lead back into this open.
    m_openingFile = true;
    auto file =
        std::make_unique<cFileStream>(m_path, kOpenAlways, kAccessRead | kAccessWrite, kShareRead);
    m_openingFile = false;
    if (!file->IsOpen()) return nullptr;
    // Open again: a later failure is news again.
    m_unavailableSaid = false;
    file->Seek(0, kSeekEnd);
    return file;
}

void cLog::WriteToFile(const std::string& entry) {
    if (m_hardLog) m_file = OpenForAppend();
    if (m_file) WriteToOpenFile(entry);
    if (m_hardLog) m_file.reset();
}

void cLog::WriteToOpenFile(const std::string& entry) {
    // Kept so that a partial write can be undone: an entry that starts at 1000 and stops after 20
    // bytes is cut back to 1000.
    const int startedAt = m_file->GetPosition();
    if (m_file->Write(entry.data(), int(entry.size())) == int(entry.size())) {
        m_writeFailureSaid = false;
        return;
    }
    // Read before SetSize, another file operation that might change the error.
    const int error = m_file->GetError();
    // A cut entry would run into the first one written once there is room again.
    m_file->SetSize(startedAt);
    if (m_writeFailureSaid) return;
    m_writeFailureSaid = true;
    const std::string text = "Could not write the log file " + platform::ToNativePath(m_path) +
                             " (" + std::generic_category().message(error) +
                             "); its messages are missing until it can be written again";
    // Calls the output directly, as Write would try the same file again.
    g_debugOutput(Line(kLogError, __FILE__, __LINE__, text) + "\n");
}

// The entry is written and the lock released before the throw. What is thrown is the message as a
// std::string, so a handler for std::exception does not catch it.
void cLog::Write(int level, const char* file, int line, const std::string& text) {
    WriteEntry(level, file, line, text, Line(level, file, line, text));
    if (level >= kLogFatal) throw text;
}

void cLog::WriteEntry(int level, const char* file, int line, const std::string& text,
                      const std::string& outputLine) {
    // The thread that is opening the log file already holds this lock when the file layer reports
    // a failure, so m_mutex has to let its owner lock it again.
    std::lock_guard lock(m_mutex);
    if (m_openingFile) {
        // The file layer's word that the log file cannot be opened: said once, not again at
        // every message while the file stays out of reach.
        if (m_unavailableSaid) return;
        m_unavailableSaid = true;
    } else if (m_enabled) {
        WriteToFile(Entry(level, file, line, text));
    }
    // Also reached with logging off: m_enabled silences the file, not this output.
    g_debugOutput(WithoutLineEnd(outputLine) + "\n");
}

void cLog::PlayerError(const char* file, int line, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = FormatArguments(format, args);
    va_end(args);
    // The output gets the bare text, while the file entry still carries the place and "Error: ".
    WriteEntry(kLogError, file, line, text, text);
}

void cLog::Printf(int level, const char* file, int line, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = FormatArguments(format, args);
    // Ended before Write, which throws for a fatal level and would skip it.
    va_end(args);
    Write(level, file, line, text);
}

void cLog::Fatal(const char* file, int line, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = FormatArguments(format, args);
    va_end(args);
    Write(kLogFatal, file, line, text);
    throw text;  // Write has thrown already; this tells the compiler so.
}
