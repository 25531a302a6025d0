/*
 * Writes what is left of a crashed process, in a fixed order: the dump file, then the report, then
 * the start of the report program. WriteCrashReport drives it and passes the same registers, time
 * and paths down to the steps. The stack is walked once into g_stack, which the fault line and the
 * stack trace both read, so the walk must come before them. Lookups return pointers into buffers
 * owned by the caller, which must outlive the line being built.
 */
#include "core/crash/crash_writer.h"

#include "core/crash/crash_demangle.h"
#include "core/crash/crash_report.h"
#include "platform/crash_output.h"
#include "platform/crash_symbols.h"

namespace {

using platform::CrashFile;
using platform::CrashFrame;
using platform::CrashSymbolText;

constexpr size_t kStackDumpBytes = 64 * 1024;

// The report's lines go to the log file (when there is one) and to standard error.
class ReportOutput {
public:
    explicit ReportOutput(const char* logFile) : m_log(logFile, CrashFile::Mode::Append) {}

    // Text and line feed are joined in one buffer first, so each destination gets the complete
    // line in a single call.
    void Line(const char* text) {
        CrashText line;
        line.Append(text).AppendChar('\n');
        m_log.Write(line);
        platform::WriteCrashStandardError(line);
    }
    void Line(const CrashText& text) { Line(text.c_str()); }

private:
    CrashFile m_log;
};

// The symbol lookup's names as the report shows them: functions demangled where the reader
// understands the name, kept as linked otherwise.
CrashLocation LookupReadableLocation(uint64_t pc, bool exact, CrashSymbolText& text) {
    CrashLocation at = platform::LookupCrashLocation(pc, exact, text);
    if (!at.function) return at;
    // The linked name is copied because the demangler writes into the buffer that held it. A
    // refused name appends nothing, and the copy is put back.
    const CrashText linked = text.function;
    text.function.Clear();
    if (!AppendDemangledName(text.function, linked.c_str())) text.function = linked;
    at.function = text.function.c_str();
    return at;
}

void WriteModuleLine(uint64_t base, const char* path, void* data) {
    CrashText line;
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
    // A null module counts as not belonging to the runtime; the test must come first because the
    // lambda reads through the pointer.
    return module && (startsWith("libstdc++") || startsWith("libgcc_s"));
}

// The frames of the crash itself, without those of the handler around it.
struct CrashStack {
    // The extra 64 entries leave room for handler frames that are walked before the crashing one
    // and not printed.
    CrashFrame frames[kMaxCrashFrames + 64];
    int count = 0;
    int first = 0;  // the crashing frame
};

CrashStack g_stack;  // one report per process: no need for the signal stack to hold it

void WalkFromCrash(const CrashInfo& info, CrashStack& stack) {
    stack.count = platform::WalkCrashStack(stack.frames, kMaxCrashFrames + 64);
    stack.first = 0;
    if (info.codeAddress != 0) {
        for (int i = 0; i < stack.count; ++i) {
            // The frame whose address equals the crash address is where the trace starts. If none
            // matches, `first` stays 0 and the handler's own frames are shown too, rather than no
            // trace.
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
    // The stack grows downward, so frames called by the hook lie at or below the marker. With a
    // marker of 1000 and frames at 900, 980, 1040 and 1100, the loop stops at 1040, the hook, and
    // this step moves on to 1100.
    if (stack.first < stack.count) ++stack.first;
}

// Where an exception came from: the first frame outside the C++ runtime.
const CrashFrame* ExceptionOrigin(const CrashStack& stack) {
    // A frame with no known module also ends the search. Null means that there were only runtime
    // frames, or none at all.
    for (int i = stack.first; i < stack.count; ++i) {
        CrashSymbolText text;
        const CrashLocation at = LookupReadableLocation(stack.frames[i].pc, false, text);
        if (!IsRuntimeModule(at.module)) return &stack.frames[i];
    }
    return nullptr;
}

void WriteFaultReason(ReportOutput& out, const CrashInfo& info, const CrashStack& stack,
                      const CrashRegisters& regs) {
    uint64_t address = info.codeAddress;
    bool exact = true;
    // Without a crash address the report names the exception's origin, or the instruction pointer
    // if no origin was found. `exact` has to change together with the address, since the lookup
    // takes both.
    if (address == 0) {
        const CrashFrame* origin = ExceptionOrigin(stack);
        address = origin ? origin->pc : regs.rip;
        exact = origin ? origin->exact : true;
    }
    CrashText fault;
    if (info.exception) {
        fault.Append(info.exception);
    } else {
        AppendFaultName(fault, info.signal, info.code, info.stackOverflow);
    }
    CrashSymbolText text;
    const CrashLocation at = LookupReadableLocation(address, exact, text);
    CrashText line;
    const char* program = platform::CrashBaseName(platform::CrashProgramPath());
    FormatFaultReason(line, program, fault.c_str(), regs.cs, address, at);
    out.Line(line);
}

void WriteStack(ReportOutput& out, const CrashStack& stack, uint16_t cs) {
    out.Line("Stack trace (DBGHELP.dll):");
    int written = 0;
    for (int i = stack.first; i < stack.count; ++i, ++written) {
        // Reached only when another frame is waiting: a trace of exactly 256 frames ends without
        // this note.
        if (written == kMaxCrashFrames) {
            out.Line("Stack trace cut: too many frames.");
            return;
        }
        const CrashFrame& frame = stack.frames[i];
        CrashSymbolText text;
        const CrashLocation at = LookupReadableLocation(frame.pc, frame.exact, text);
        // The trace ends at the first frame that belongs to no loaded module.
        if (!at.module) return;
        uint64_t words[4] = {};
        // An unreadable frame still gets its line, with zeros for the words, whatever the failed
        // read left behind.
        if (!platform::ReadCrashMemory(frame.cfa, words, sizeof(words)))
            words[0] = words[1] = words[2] = words[3] = 0;
        CrashText line;
        FormatStackLine(line, cs, frame.pc, words, at);
        out.Line(line);
    }
}

void WriteDumpHeader(CrashFile& file, const CrashInfo& info, const CrashRegisters& regs,
                     const CrashTime& time) {
    CrashText text;
    text.Append("CRASHDUMP 1\nsignal: ").AppendDecimal(info.signal);
    text.Append("\ncode: ").AppendDecimal(info.code);
    text.Append("\naddress: 0x").AppendHex(info.dataAddress, 16);
    text.Append("\nthread: ").AppendDecimal(platform::CrashThreadId());
    text.Append("\ntime: ")
        .AppendDecimal(time.year, 4)
        .AppendChar('-')
        .AppendDecimal(time.month, 2);
    text.AppendChar('-').AppendDecimal(time.day, 2).AppendChar(' ').AppendDecimal(time.hour, 2);
    text.AppendChar(':')
        .AppendDecimal(time.minute, 2)
        .AppendChar(':')
        .AppendDecimal(time.second, 2);
    text.Append("\nprogram: ").Append(platform::CrashProgramPath());
    text.Append("\nexception: ").Append(info.exception ? info.exception : "");
    text.Append("\nregisters:\n");
    file.Write(text);
    // The buffer is reused for the registers; without clearing it the header would be written
    // twice.
    text.Clear();
    FormatRegisters(text, regs);
    // Ends with the "maps:" heading because WriteDump copies the memory map right after this call.
    text.Append("\nmaps:\n");
    file.Write(text);
}

// Raw stack bytes from the stack pointer up, to the end of the file.
void WriteDumpStack(CrashFile& file, uint64_t sp) {
    CrashText text;
    text.Append("stack: 0x").AppendHex(sp, 16).Append(" (raw bytes to the end of the file)\n");
    file.Write(text);
    file.CopyStack(sp, kStackDumpBytes);
}

void WriteDump(const char* path, const CrashInfo& info, const CrashRegisters& regs,
               const CrashTime& time) {
    CrashFile file(path, CrashFile::Mode::Replace);
    // Without a dump file the report is still written and the report program still started.
    if (!file.IsOpen()) return;
    WriteDumpHeader(file, info, regs, time);
    file.CopyMemoryMap();
    uint64_t here = 0;
    // If the context gave no stack pointer, the dump starts at a local variable and so shows the
    // stack this code is running on.
    WriteDumpStack(file, regs.rsp != 0 ? regs.rsp : reinterpret_cast<uint64_t>(&here));
}

// The report program learns where the dump and the log are from its environment.
void StartReportProgram(const char* program, const char* dumpPath, const char* logFile) {
    // Static, so the two buffers take no room on the handler's stack; they keep their contents
    // between calls and are cleared before use.
    static CrashText dumpVariable, logVariable;
    dumpVariable.Clear();
    dumpVariable.Append("GAME_CRASH_DUMP=").Append(dumpPath);
    logVariable.Clear();
    logVariable.Append("GAME_CRASH_LOG=").Append(logFile);
    const char* const variables[] = {dumpVariable.c_str(), logVariable.c_str()};
    platform::StartCrashProgram(program, variables, 2);
}

}  // namespace

// The time is taken once, so the dump's file name, its header and the report's date agree. The
// dump comes first and therefore exists even if a later step, such as the module list or the stack
// walk, fails. The report program starts last, when the report's lines have been handed to the
// log.
int WriteCrashReport(const CrashInfo& info, const PreparedCrashPaths& paths) {
    const CrashRegisters regs = platform::CrashRegistersFromContext(info.context);
    const CrashTime time = CrashTimeFromEpoch(platform::CrashClockSeconds(), paths.utcOffset);

    CrashText dumpPath;
    FormatDumpPath(dumpPath, paths.dumpFolder, time);
    WriteDump(dumpPath.c_str(), info, regs, time);

    ReportOutput out(paths.logFile);
    out.Line("==========CRASH==========");
    CrashText date;
    FormatDate(date, time);
    out.Line(date);
    // A negative result means that the list failed; the report notes it and goes on.
    if (platform::ForEachCrashModule(WriteModuleLine, &out, 250) < 0) {
        out.Line("Failed getting loaded modules for this process!");
    }
    out.Line("");
    WalkFromCrash(info, g_stack);
    WriteFaultReason(out, info, g_stack, regs);
    CrashText registers;
    FormatRegisters(registers, regs);
    out.Line(registers);
    WriteStack(out, g_stack, regs.cs);

    StartReportProgram(paths.reportProgram, dumpPath.c_str(), paths.logFile);
    return 1;
}
