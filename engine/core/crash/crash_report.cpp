/*
 * Builds the text of a crash report piece by piece from values the caller has already gathered.
 * CrashTimeFromEpoch turns a second count into calendar fields, which FormatDumpPath and
 * FormatDate then print; the fault, register and stack formatters share small helpers for
 * registers, symbols and source lines. The functions append to the caller's CrashText without
 * clearing it, so pieces can be chained and a reused buffer must be cleared first. No line
 * formatter adds a final line feed.
 */
#include "core/crash/crash_report.h"

#include <signal.h>

namespace {

// Sixteen hex digits hold a full 64-bit value, so addresses and registers line up in columns.
constexpr int kAddressDigits = 16;

struct FaultName {
    int signal;
    int code;  // 0 matches every code of the signal
    const char* name;
};

// Most specific entries first: the first match wins.
constexpr FaultName kFaultNames[] = {
    {SIGSEGV, 0, "EXCEPTION_ACCESS_VIOLATION"},
    {SIGBUS, BUS_ADRALN, "EXCEPTION_DATATYPE_MISALIGNMENT"},
    {SIGBUS, 0, "EXCEPTION_IN_PAGE_ERROR"},
    {SIGILL, ILL_PRVOPC, "EXCEPTION_PRIV_INSTRUCTION"},
    {SIGILL, ILL_PRVREG, "EXCEPTION_PRIV_INSTRUCTION"},
    {SIGILL, 0, "EXCEPTION_ILLEGAL_INSTRUCTION"},
    {SIGFPE, FPE_INTDIV, "EXCEPTION_INT_DIVIDE_BY_ZERO"},
    {SIGFPE, FPE_INTOVF, "EXCEPTION_INT_OVERFLOW"},
    {SIGFPE, FPE_FLTDIV, "EXCEPTION_FLT_DIVIDE_BY_ZERO"},
    {SIGFPE, FPE_FLTOVF, "EXCEPTION_FLT_OVERFLOW"},
    {SIGFPE, FPE_FLTUND, "EXCEPTION_FLT_UNDERFLOW"},
    {SIGFPE, FPE_FLTRES, "EXCEPTION_FLT_INEXACT_RESULT"},
    {SIGFPE, FPE_FLTINV, "EXCEPTION_FLT_INVALID_OPERATION"},
    {SIGFPE, FPE_FLTSUB, "EXCEPTION_ARRAY_BOUNDS_EXCEEDED"},
    {SIGFPE, 0, "EXCEPTION_FLT_INVALID_OPERATION"},
    {SIGTRAP, TRAP_TRACE, "EXCEPTION_SINGLE_STEP"},
    {SIGTRAP, 0, "EXCEPTION_BREAKPOINT"},
};

struct SignalText {
    int signal;
    const char* text;
};

constexpr SignalText kSignalTexts[] = {
    {SIGABRT, "SIGABRT (abort)"},
    {SIGSYS, "SIGSYS (bad system call)"},
};

// Days since 1970-01-01 to a civil date (proleptic Gregorian calendar).
void CivilFromDays(int64_t days, CrashTime& time) {
    // Moves day 0 to 1 March of year 0. With years starting in March, a leap day falls at the end
    // of its year and does not disturb the month arithmetic. Day 0 of 1970 becomes 719468: era 4,
    // day of era 135080, year of era 369, day of year 306, which gives 1 January 1970.
    days += 719468;
    // Division truncates toward zero, so negative counts are lowered first to round down: -1
    // belongs to era -1, not 0.
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t dayOfEra = days - era * 146097;
    // Takes out the leap days passed so far, so that the division by 365 does not reach the next
    // year too early.
    const int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    time.day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    time.month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    // January and February close the March-based year, so they belong to the next civil year.
    time.year = static_cast<int>(yearOfEra + era * 400 + (time.month <= 2 ? 1 : 0));
}

void AppendRegister(CrashText& out, const char* name, uint64_t value, bool last = false) {
    out.Append(name).AppendChar('=').AppendHex(value, kAddressDigits);
    if (!last) out.Append("  ");
}

// An address exactly at the function's start shows the bare name; otherwise the distance follows
// as "()+N byte(s)". The fault line asks for a blank after a bare name, the stack lines do not.
void AppendSymbol(CrashText& out, const CrashLocation& at, bool blankAfterExactName) {
    out.Append(", ").Append(at.function);
    if (at.displacement != 0) {
        out.Append("()+")
            .AppendDecimal(static_cast<int64_t>(at.displacement), 4)
            .Append(" byte(s)");
    } else if (blankAfterExactName) {
        out.AppendChar(' ');
    }
}

void AppendSourceLine(CrashText& out, const CrashLocation& at) {
    out.Append(", ").Append(at.file).Append(", line ").AppendDecimal(at.line, 4);
}

}  // namespace

CrashTime CrashTimeFromEpoch(int64_t seconds, int64_t utcOffset) {
    const int64_t local = seconds + utcOffset;
    int64_t days = local / 86400;
    int64_t rest = local % 86400;
    // The remainder is negative before 1970. One second before the epoch gives day 0 and rest -1,
    // which becomes day -1 and rest 86399, or 23:59:59 on the day before.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    CrashTime time;
    CivilFromDays(days, time);
    time.hour = static_cast<int>(rest / 3600);
    time.minute = static_cast<int>(rest / 60 % 60);
    time.second = static_cast<int>(rest % 60);
    return time;
}

void AppendFaultName(CrashText& out, int signal, int code, bool stackOverflow) {
    // Tested before the table, whose SIGSEGV entry matches every code and would hide the overflow.
    // For other signals the flag has no effect.
    if (signal == SIGSEGV && stackOverflow) {
        out.Append("EXCEPTION_STACK_OVERFLOW");
        return;
    }
    for (const FaultName& entry : kFaultNames) {
        // A zero code works as the signal's fallback, so it must stay below the specific entries:
        // SIGFPE with FPE_INTDIV finds the integer division, while a SIGFPE code not listed ends
        // at the last SIGFPE entry.
        if (entry.signal == signal && (entry.code == 0 || entry.code == code)) {
            out.Append(entry.name);
            return;
        }
    }
    for (const SignalText& entry : kSignalTexts) {
        if (entry.signal == signal) {
            out.Append(entry.text);
            return;
        }
    }
    // Keeps the fault name from being empty for a signal in neither table.
    out.Append("signal ").AppendDecimal(signal);
}

void FormatDumpPath(CrashText& out, const char* folder, const CrashTime& time) {
    out.Append(folder);
    // Adds the separator only where it is missing, so "/tmp" and "/tmp/" give the same path. The
    // empty test comes first because size() - 1 would wrap around on an empty text.
    if (out.empty() || out.c_str()[out.size() - 1] != '/') out.AppendChar('/');
    out.Append("crash_log_").AppendDecimal(time.year, 4).AppendDecimal(time.month, 2);
    out.AppendDecimal(time.day, 2).AppendChar('-').AppendDecimal(time.hour, 2);
    out.AppendDecimal(time.minute, 2).AppendDecimal(time.second, 2).Append(".dmp");
}

void FormatDate(CrashText& out, const CrashTime& time) {
    out.Append("Date: ").AppendDecimal(time.month, 2).AppendChar('-');
    out.AppendDecimal(time.day, 2).AppendChar('-').AppendDecimal(time.year % 100, 2);
    out.AppendChar(' ').AppendDecimal(time.hour, 2).AppendChar(':');
    out.AppendDecimal(time.minute, 2).AppendChar(':').AppendDecimal(time.second, 2);
}

void FormatModuleLine(CrashText& out, uint64_t base, const char* path) {
    out.Append("   0x").AppendHex(base, kAddressDigits).Append(" - ").Append(path);
}

// Module, function and file may each be null: a missing module is shown as "<UNKNOWN>", the other
// two are left out independently of each other.
void FormatFaultReason(CrashText& out, const char* program, const char* fault, uint16_t cs,
                       uint64_t address, const CrashLocation& at) {
    out.Append(program).Append(" caused an ").Append(fault).Append(" in module ");
    out.Append(at.module ? at.module : "<UNKNOWN>");
    out.Append(" at ").AppendHex(cs, 4).AppendChar(':').AppendHex(address, kAddressDigits);
    if (at.function) AppendSymbol(out, at, true);
    if (at.file) AppendSourceLine(out, at);
}

// Serves both the report and the dump header, so a change of layout shows in both. The last
// register of a row drops its trailing blanks; RIP keeps them because the flags follow on the same
// row.
void FormatRegisters(CrashText& out, const CrashRegisters& r) {
    AppendRegister(out, "RAX", r.rax), AppendRegister(out, "RBX", r.rbx);
    AppendRegister(out, "RCX", r.rcx), AppendRegister(out, "RDX", r.rdx);
    AppendRegister(out, "RSI", r.rsi, true);
    out.AppendChar('\n');
    AppendRegister(out, "RDI", r.rdi), AppendRegister(out, "RBP", r.rbp);
    AppendRegister(out, "RSP", r.rsp), AppendRegister(out, "RIP", r.rip);
    out.Append("FLG=").AppendHex(r.flags, 8).AppendChar('\n');
    AppendRegister(out, "R8 ", r.r8), AppendRegister(out, "R9 ", r.r9);
    AppendRegister(out, "R10", r.r10), AppendRegister(out, "R11", r.r11);
    AppendRegister(out, "R12", r.r12, true);
    out.AppendChar('\n');
    AppendRegister(out, "R13", r.r13), AppendRegister(out, "R14", r.r14);
    AppendRegister(out, "R15", r.r15, true);
    out.AppendChar('\n');
    out.Append("CS=").AppendHex(r.cs, 4).Append("   SS=").AppendHex(r.ss, 4);
    out.Append("  FS=").AppendHex(r.fs, 4).Append("  GS=").AppendHex(r.gs, 4);
}

// Unlike the fault line, a frame without a function name ends after its module, even if a source
// file is known.
void FormatStackLine(CrashText& out, uint16_t cs, uint64_t pc, const uint64_t words[4],
                     const CrashLocation& at) {
    out.AppendHex(cs, 4).AppendChar(':').AppendHex(pc, kAddressDigits).Append(" (");
    for (int i = 0; i < 4; ++i) {
        out.Append(i == 0 ? "0x" : " 0x").AppendHex(words[i], kAddressDigits);
    }
    out.Append(") ").Append(at.module ? at.module : "<UNKNOWN>");
    if (!at.function) return;
    AppendSymbol(out, at, false);
    if (at.file) AppendSourceLine(out, at);
}
