// Guards the whole run: a bad memory access, bus error, illegal instruction, arithmetic fault,
// abort or an exception that leaves any thread (the fatal log's included) writes a dump file
// and a report, starts the crash-report program, and then lets the process die as it would
// have. The platform's crash guard catches the crash; this side decides where the report goes
// and what it says.
#pragma once

#include <string>

#include "platform/crash_guard.h"

// The guard's own calls, for the engine's threads and for tests.
using platform::CrashCallback;
using platform::CrashInfo;
using platform::PrepareCrashStackForThread;
using platform::SetCrashCallback;

struct CrashHandlerPaths {
    // Folder of the crash_log_*.dmp files; empty: $TMPDIR, else /tmp.
    std::string dumpFolder;
    // Log file the report is appended to; empty: the report goes to standard error only.
    std::string logFile;
    // Program started after the report, without arguments; empty: "crash_report" in the
    // running program's folder. It is started only if it exists and may be executed.
    std::string reportProgram;
};

// Installs the handlers with OnCrash as the callback and prepares everything a crash needs.
// Meant for a static initialiser of the program, before the configuration exists; call
// SetCrashHandlerPaths again once the log folder is known. Returns false if installing failed.
bool InstallCrashHandler(const CrashHandlerPaths& paths = {});

// Replaces the folders and programs a crash uses. Paths are in the program's form (backslashes,
// any letter case) or the system's. Any thread.
void SetCrashHandlerPaths(const CrashHandlerPaths& paths);

// Points crash reports at the configured log once the log has started: the dump into
// "log_directory", the report appended to the log file when "log" is on (standard error
// only when it is off), and the crash-report program beside the running program.
void UseConfiguredCrashFolders();

// The program's crash callback: dump file, report, crash-report program. Returns 1.
int OnCrash(const CrashInfo& info);
