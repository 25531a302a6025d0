// Guards the whole run: a bad memory access, bus error, illegal instruction, arithmetic fault,
// abort or an exception that leaves any thread (the fatal log's included) writes a dump file
// and a report, starts the crash-report program, and then lets the process die as it would
// have. Only the first crashing thread reports; the others wait for the end.
#pragma once

#include <cstdint>
#include <string>

struct CrashHandlerPaths {
    // Folder of the crash_log_*.dmp files; empty: $TMPDIR, else /tmp.
    std::string dumpFolder;
    // Log file the report is appended to; empty: the report goes to standard error only.
    std::string logFile;
    // Program started after the report, without arguments; empty: "crash_report" in the
    // running program's folder. It is started only if it exists and may be executed.
    std::string reportProgram;
};

// What a crash callback is told. Valid during the callback only.
struct CrashInfo {
    int signal = 0;                 // 0 for an uncaught exception
    int code = 0;                   // the signal's si_code
    uint64_t dataAddress = 0;       // the signal's si_addr
    uint64_t codeAddress = 0;       // the faulting instruction; 0 when it is to be found
    const void* context = nullptr;  // the ucontext_t of the fault (or of the terminate hook)
    bool stackOverflow = false;
    const char* exception = nullptr;  // description of the uncaught exception
    uint64_t stackMarker = 0;         // frames at or below this stack address belong to the hook
};

// 1: handled, the process ends; 0: not handled, the previous handler or default action runs.
using CrashCallback = int (*)(const CrashInfo& info);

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

// Refuses (0) a callback that lies in no loaded module. A callback installs the signal and
// terminate handlers the first time; null restores what was there before. Returns 1.
int SetCrashCallback(CrashCallback callback);

// The program's crash callback: dump file, report, crash-report program. Returns 1.
int OnCrash(const CrashInfo& info);

// Gives the calling thread its own signal stack so that a stack overflow on it is still
// reported. Threads the engine starts call it first; it is released when the thread ends.
bool PrepareCrashStackForThread();
