// What a crash report is written with, inside a signal handler: files opened, written and
// closed with plain system calls, the process's memory map and raw stack, the clock, and the
// start of the crash-report program. Nothing here allocates, except LocalUtcOffset, which is
// looked up before any crash.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/crash_text.h"

namespace platform {

class CrashFile {
public:
    enum class Mode { Replace, Append };

    // An empty path, or one that cannot be opened, gives a file that is not open; writes to
    // it do nothing.
    CrashFile(const char* path, Mode mode);
    ~CrashFile();
    CrashFile(const CrashFile&) = delete;
    CrashFile& operator=(const CrashFile&) = delete;

    bool IsOpen() const { return m_fd >= 0; }
    bool Write(const char* data, size_t size);
    bool Write(const CrashText& text) { return Write(text.c_str(), text.size()); }
    // The process's memory map, as the system lists it.
    void CopyMemoryMap();
    // Raw stack bytes from `sp` up, at most `bytes`; the copy ends at the first unreadable page.
    void CopyStack(uint64_t sp, size_t bytes);

private:
    int m_fd = -1;
};

// Standard error stands where a debugger would listen.
void WriteCrashStandardError(const CrashText& text);

int64_t CrashThreadId();
// Wall-clock seconds since 1970.
int64_t CrashClockSeconds();
// Seconds east of UTC in the local zone now. Not for a signal handler: the zone functions may
// take locks.
int64_t LocalUtcOffset();

// Starts `program` without arguments, with this process's environment plus `variables`
// ("NAME=value"), when the program exists and may be run. Does not wait for it.
void StartCrashProgram(const char* program, const char* const* variables, int count);

}  // namespace platform
