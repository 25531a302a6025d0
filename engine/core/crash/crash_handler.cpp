#include "core/crash/crash_handler.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <string>

#include "core/config.h"
#include "core/crash/crash_writer.h"
#include "core/log.h"
#include "core/properties/property_value.h"
#include "platform/crash_output.h"
#include "platform/crash_symbols.h"
#include "platform/native_path.h"

namespace {

std::mutex g_setupMutex;  // setup calls only; never taken during a crash

// Two slots so that new paths are filled completely before a crash may read them.
PreparedCrashPaths g_paths[2];
std::atomic<int> g_currentPaths{0};

// Copies `path` as the system spells it (slashes, letter case as on disk, as the file layer
// opens it); false when it does not fit.
bool CopyPath(const std::string& path, char (&out)[kCrashPathCapacity]) {
    const std::string native = platform::ResolvePath(path);
    if (native.size() >= kCrashPathCapacity) return false;
    native.copy(out, native.size());
    out[native.size()] = '\0';
    return true;
}

std::string DefaultDumpFolder() {
    const char* temporary = std::getenv("TMPDIR");
    return temporary && temporary[0] != '\0' ? temporary : "/tmp";
}

std::string DefaultReportProgram() {
    const std::string program = platform::CrashProgramPath();
    const size_t slash = program.rfind('/');
    if (slash == std::string::npos) return {};
    return program.substr(0, slash + 1) + "crash_report";
}

}  // namespace

bool InstallCrashHandler(const CrashHandlerPaths& paths) {
    platform::PrepareCrashSymbols();
    PrepareCrashStackForThread();
    SetCrashHandlerPaths(paths);
    return SetCrashCallback(OnCrash) == 1;
}

void SetCrashHandlerPaths(const CrashHandlerPaths& paths) {
    std::lock_guard<std::mutex> lock(g_setupMutex);
    const int next = 1 - g_currentPaths.load();
    PreparedCrashPaths& slot = g_paths[next];
    slot = PreparedCrashPaths{};
    if (!CopyPath(paths.dumpFolder.empty() ? DefaultDumpFolder() : paths.dumpFolder,
                  slot.dumpFolder)) {
        CopyPath(DefaultDumpFolder(), slot.dumpFolder);
    }
    CopyPath(paths.logFile, slot.logFile);
    CopyPath(paths.reportProgram.empty() ? DefaultReportProgram() : paths.reportProgram,
             slot.reportProgram);
    slot.utcOffset = platform::LocalUtcOffset();
    g_currentPaths.store(next);
}

void UseConfiguredCrashFolders() {
    cConfig* config = cConfig::Instance();
    CrashHandlerPaths paths;
    paths.dumpFolder = config->GetValue("log_directory");
    if (StringToBool(config->GetValue("log"))) paths.logFile = cLog::Instance()->GetPath();
    SetCrashHandlerPaths(paths);
}

int OnCrash(const CrashInfo& info) {
    return WriteCrashReport(info, g_paths[g_currentPaths.load()]);
}
