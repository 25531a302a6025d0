// The program's diagnostic log: information, warnings, errors and fatal messages go to the log
// file in the user's log folder and, as one line each (without a line feed the message itself
// ends with), to standard error. A log file that cannot be opened, or written (a full disk), is
// said once there; each later message tries the file again. Call sites use the LOG_* macros,
// which pass the source file and line with the message in one call; messages from several
// threads are written one at a time.
#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "core/singleton.h"

class cFileStream;

enum LogLevel { kLogInfo = 0, kLogWarning = 1, kLogError = 2, kLogFatal = 3 };

class cLog : public Singletone<cLog> {
public:
    // Until Init the log has no file: messages reach standard error only.
    cLog();
    ~cLog() override;

    // Reads "short_name", "log", "hard_log" and "log_directory" from the configuration.
    void Init();
    // Creates the folder; when enabled, starts the file <folder>\<shortName>.txt afresh with
    // its header. With hardLog the file is closed between messages, so it survives a crash.
    void Init(const std::string& shortName, bool enabled, bool hardLog,
              const std::string& logDirectory);

    void Printf(int level, const char* file, int line, const char* format, ...)
        __attribute__((format(printf, 5, 6)));
    // Writes the message at the fatal level and throws it as a std::string.
    [[noreturn]] void Fatal(const char* file, int line, const char* format, ...)
        __attribute__((format(printf, 4, 5)));
    // Writes one formatted message; at the fatal level it then throws the text.
    void Write(int level, const char* file, int line, const std::string& text);
    // An error a player has to read (why the game cannot start, or starts without its data):
    // the file entry is the usual one, while standard error gets the bare text, without the
    // source place that only a developer can use.
    void PlayerError(const char* file, int line, const char* format, ...)
        __attribute__((format(printf, 4, 5)));

    // Where the one-line form of each message goes; standard error unless a test replaces it.
    using DebugOutput = void (*)(const std::string& line);
    static void SetDebugOutput(DebugOutput output);

    const std::string& GetPath() const { return m_path; }

private:
    // The log file opened for appending, or null when it cannot be opened.
    std::unique_ptr<cFileStream> OpenForAppend();
    void WriteToFile(const std::string& entry);
    // A write that fails is cut back to a whole entry and said once on the debug output.
    void WriteToOpenFile(const std::string& entry);
    // The file entry of `text` at `level`, and `outputLine` on the debug output.
    void WriteEntry(int level, const char* file, int line, const std::string& text,
                    const std::string& outputLine);

    std::string m_shortName;
    bool m_enabled = false;
    bool m_hardLog = false;
    std::string m_path;
    std::unique_ptr<cFileStream> m_file;
    // Set while the log opens its own file: a failure the file layer reports then must not
    // come back into the file.
    bool m_openingFile = false;
    // The failure to open the log file is on the debug output already.
    bool m_unavailableSaid = false;
    // A write to the log file failed, and the debug output says so; a whole write ends it.
    bool m_writeFailureSaid = false;
    std::recursive_mutex m_mutex;
};

#define LOG_WRITE_(level, format, ...) \
    ::cLog::Instance()->Printf(level, __FILE__, __LINE__, format __VA_OPT__(, ) __VA_ARGS__)
#define LOG_INFO(format, ...) LOG_WRITE_(::kLogInfo, format __VA_OPT__(, ) __VA_ARGS__)
#define LOG_WARNING(format, ...) LOG_WRITE_(::kLogWarning, format __VA_OPT__(, ) __VA_ARGS__)
#define LOG_ERROR(format, ...) LOG_WRITE_(::kLogError, format __VA_OPT__(, ) __VA_ARGS__)
#define LOG_PLAYER_ERROR(format, ...) \
    ::cLog::Instance()->PlayerError(__FILE__, __LINE__, format __VA_OPT__(, ) __VA_ARGS__)
#define LOG_FATAL(format, ...) \
    ::cLog::Instance()->Fatal(__FILE__, __LINE__, format __VA_OPT__(, ) __VA_ARGS__)
