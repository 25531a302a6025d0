// The body of the crash callback: the dump file, the report and the start of the crash-report
// program. Async-signal-safe: everything it needs was prepared in PreparedCrashPaths before
// the crash, it writes with open/write only and allocates nothing.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/crash/crash_handler.h"

constexpr size_t kCrashPathCapacity = 4096;

struct PreparedCrashPaths {
    char dumpFolder[kCrashPathCapacity] = {};
    char logFile[kCrashPathCapacity] = {};  // empty: standard error only
    char reportProgram[kCrashPathCapacity] = {};
    int64_t utcOffset = 0;  // seconds east of UTC, looked up when the paths were set
};

// Deepest stack walk written to a report; a runaway recursion is cut there.
constexpr int kMaxCrashFrames = 256;

// Writes everything and returns 1.
int WriteCrashReport(const CrashInfo& info, const PreparedCrashPaths& paths);
