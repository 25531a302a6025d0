#include "core/crash/crash_writer.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>

#include "core/crash/crash_report.h"
#include "core/crash/crash_symbols.h"

extern char** environ;

namespace {

constexpr size_t kStackDumpBytes = 64 * 1024;
constexpr uint64_t kPageSize = 4096;
constexpr int kMaxInheritedEnvironment = 500;

bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t written = write(fd, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// The report's lines go to the log file (when there is one) and to standard error, which
// stands where a debugger would listen.
class ReportOutput {
public:
    explicit ReportOutput(const char* logFile) {
        if (logFile[0] != '\0')
            m_log = open(logFile, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    }
    ~ReportOutput() {
        if (m_log >= 0) close(m_log);
    }
    ReportOutput(const ReportOutput&) = delete;
    ReportOutput& operator=(const ReportOutput&) = delete;

    void Line(const char* text) {
        cCrashText line;
        line.Append(text).AppendChar('\n');
        if (m_log >= 0) WriteAll(m_log, line.c_str(), line.size());
        WriteAll(STDERR_FILENO, line.c_str(), line.size());
    }
    void Line(const cCrashText& text) { Line(text.c_str()); }

private:
    int m_log = -1;
};

void WriteModuleLine(uint64_t base, const char* path, void* data) {
    cCrashText line;
    FormatModuleLine(line, base, path);
    static_cast<ReportOutput*>(data)->Line(line);
}

bool IsRuntimeModule(const char* module) {
    auto startsWith = [module](const char* prefix) {
        for (size_t i = 0; prefix[i] != '\0'; ++i) {
            if (module[i] != prefix[i]) return false;
        }
        return true;
    };
    return module && (startsWith("libstdc++") || startsWith("libgcc_s"));
}

// The frames of the crash itself, without those of the handler around it.
struct CrashStack {
    CrashFrame frames[kMaxCrashFrames + 64];
    int count = 0;
    int first = 0;  // the crashing frame
};

CrashStack g_stack;  // one report per process: no need for the signal stack to hold it

void WalkFromCrash(const CrashInfo& info, CrashStack& stack) {
    stack.count = WalkCrashStack(stack.frames, kMaxCrashFrames + 64);
    stack.first = 0;
    if (info.codeAddress != 0) {
        for (int i = 0; i < stack.count; ++i) {
            if (stack.frames[i].pc == info.codeAddress) {
                stack.first = i;
                return;
            }
        }
        return;
    }
    // An exception: skip the terminate hook's own frames and the hook itself.
    while (stack.first < stack.count && stack.frames[stack.first].cfa <= info.stackMarker) {
        ++stack.first;
    }
    if (stack.first < stack.count) ++stack.first;
}

// Where an exception came from: the first frame outside the C++ runtime.
const CrashFrame* ExceptionOrigin(const CrashStack& stack) {
    for (int i = stack.first; i < stack.count; ++i) {
        CrashSymbolText text;
        const CrashLocation at = LookupCrashLocation(stack.frames[i].pc, false, text);
        if (!IsRuntimeModule(at.module)) return &stack.frames[i];
    }
    return nullptr;
}

void WriteFaultReason(ReportOutput& out, const CrashInfo& info, const CrashStack& stack,
                      const CrashRegisters& regs) {
    uint64_t address = info.codeAddress;
    bool exact = true;
    if (address == 0) {
        const CrashFrame* origin = ExceptionOrigin(stack);
        address = origin ? origin->pc : regs.rip;
        exact = origin ? origin->exact : true;
    }
    cCrashText fault;
    if (info.exception) {
        fault.Append(info.exception);
    } else {
        AppendFaultName(fault, info.signal, info.code, info.stackOverflow);
    }
    CrashSymbolText text;
    const CrashLocation at = LookupCrashLocation(address, exact, text);
    cCrashText line;
    FormatFaultReason(line, CrashBaseName(CrashProgramPath()), fault.c_str(), regs.cs, address, at);
    out.Line(line);
}

void WriteStack(ReportOutput& out, const CrashStack& stack, uint16_t cs) {
    out.Line("Stack trace (DBGHELP.dll):");
    int written = 0;
    for (int i = stack.first; i < stack.count; ++i, ++written) {
        if (written == kMaxCrashFrames) {
            out.Line("Stack trace cut: too many frames.");
            return;
        }
        const CrashFrame& frame = stack.frames[i];
        CrashSymbolText text;
        const CrashLocation at = LookupCrashLocation(frame.pc, frame.exact, text);
        if (!at.module) return;
        uint64_t words[4] = {};
        if (!ReadCrashMemory(frame.cfa, words, sizeof(words)))
            words[0] = words[1] = words[2] = words[3] = 0;
        cCrashText line;
        FormatStackLine(line, cs, frame.pc, words, at);
        out.Line(line);
    }
}

void WriteDumpHeader(int fd, const CrashInfo& info, const CrashRegisters& regs,
                     const CrashTime& time) {
    cCrashText text;
    text.Append("CRASHDUMP 1\nsignal: ").AppendDecimal(info.signal);
    text.Append("\ncode: ").AppendDecimal(info.code);
    text.Append("\naddress: 0x").AppendHex(info.dataAddress, 16);
    text.Append("\nthread: ").AppendDecimal(syscall(SYS_gettid));
    text.Append("\ntime: ")
        .AppendDecimal(time.year, 4)
        .AppendChar('-')
        .AppendDecimal(time.month, 2);
    text.AppendChar('-').AppendDecimal(time.day, 2).AppendChar(' ').AppendDecimal(time.hour, 2);
    text.AppendChar(':')
        .AppendDecimal(time.minute, 2)
        .AppendChar(':')
        .AppendDecimal(time.second, 2);
    text.Append("\nprogram: ").Append(CrashProgramPath());
    text.Append("\nexception: ").Append(info.exception ? info.exception : "");
    text.Append("\nregisters:\n");
    WriteAll(fd, text.c_str(), text.size());
    text.Clear();
    FormatRegisters(text, regs);
    text.Append("\nmaps:\n");
    WriteAll(fd, text.c_str(), text.size());
}

void CopyMaps(int fd) {
    const int maps = open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (maps < 0) return;
    char buffer[4096];
    ssize_t got;
    while ((got = read(maps, buffer, sizeof(buffer))) > 0)
        WriteAll(fd, buffer, static_cast<size_t>(got));
    close(maps);
}

// Raw stack bytes from the stack pointer up; the kernel refuses unreadable pages with EFAULT
// instead of a fault, which ends the copy. The system call is made directly: a sanitizer's
// write wrapper would take the stack's guard zones for a program error.
void CopyStack(int fd, uint64_t sp) {
    cCrashText text;
    text.Append("stack: 0x").AppendHex(sp, 16).Append(" (raw bytes to the end of the file)\n");
    WriteAll(fd, text.c_str(), text.size());
    uint64_t at = sp;
    const uint64_t end = sp + kStackDumpBytes;
    while (at < end) {
        const uint64_t pageEnd = (at / kPageSize + 1) * kPageSize;
        const uint64_t chunk = (pageEnd < end ? pageEnd : end) - at;
        if (syscall(SYS_write, fd, at, chunk) != static_cast<long>(chunk)) return;
        at += chunk;
    }
}

void WriteDump(const char* path, const CrashInfo& info, const CrashRegisters& regs,
               const CrashTime& time) {
    const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    WriteDumpHeader(fd, info, regs, time);
    CopyMaps(fd);
    uint64_t here = 0;
    CopyStack(fd, regs.rsp != 0 ? regs.rsp : reinterpret_cast<uint64_t>(&here));
    close(fd);
}

// The report program learns where the dump and the log are from its environment.
void StartReportProgram(const char* program, const char* dumpPath, const char* logFile) {
    if (program[0] == '\0' || access(program, X_OK) != 0) return;
    static cCrashText dumpVariable, logVariable;
    static char* environment[kMaxInheritedEnvironment + 3];
    dumpVariable.Clear();
    dumpVariable.Append("GAME_CRASH_DUMP=").Append(dumpPath);
    logVariable.Clear();
    logVariable.Append("GAME_CRASH_LOG=").Append(logFile);
    int count = 0;
    for (char** variable = environ; variable && *variable && count < kMaxInheritedEnvironment;
         ++variable) {
        environment[count++] = *variable;
    }
    environment[count++] = const_cast<char*>(dumpVariable.c_str());
    environment[count++] = const_cast<char*>(logVariable.c_str());
    environment[count] = nullptr;
    char* arguments[] = {const_cast<char*>(program), nullptr};
    pid_t child;
    posix_spawn(&child, program, nullptr, nullptr, arguments, environment);
}

}  // namespace

int WriteCrashReport(const CrashInfo& info, const PreparedCrashPaths& paths) {
    const CrashRegisters regs = CrashRegistersFromContext(info.context);
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const CrashTime time = CrashTimeFromEpoch(now.tv_sec, paths.utcOffset);

    cCrashText dumpPath;
    FormatDumpPath(dumpPath, paths.dumpFolder, time);
    WriteDump(dumpPath.c_str(), info, regs, time);

    ReportOutput out(paths.logFile);
    out.Line("==========CRASH==========");
    cCrashText date;
    FormatDate(date, time);
    out.Line(date);
    if (ForEachCrashModule(WriteModuleLine, &out, 250) < 0) {
        out.Line("Failed getting loaded modules for this process!");
    }
    out.Line("");
    WalkFromCrash(info, g_stack);
    WriteFaultReason(out, info, g_stack, regs);
    cCrashText registers;
    FormatRegisters(registers, regs);
    out.Line(registers);
    WriteStack(out, g_stack, regs.cs);

    StartReportProgram(paths.reportProgram, dumpPath.c_str(), paths.logFile);
    return 1;
}
