// The lines of a crash report, built from plain values so that each can be checked without a
// crash. Everything here may run inside a signal handler: it writes only into cCrashText.
#pragma once

#include <cstdint>

#include "core/crash/crash_text.h"

struct CrashTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// Civil date and time of `seconds` since 1970 shifted by `utcOffset` seconds (the local zone's
// offset, looked up before any crash because the zone functions may take locks).
CrashTime CrashTimeFromEpoch(int64_t seconds, int64_t utcOffset);

// What the symbol lookup found for one code address; null members were not found.
struct CrashLocation {
    const char* module = nullptr;  // base name of the module holding the address
    const char* function = nullptr;
    uint64_t displacement = 0;  // bytes from the function's start
    const char* file = nullptr;
    int line = 0;
};

// x86-64 general registers; other machines leave them zero.
struct CrashRegisters {
    uint64_t rax = 0, rbx = 0, rcx = 0, rdx = 0, rsi = 0, rdi = 0, rbp = 0, rsp = 0, rip = 0;
    uint64_t r8 = 0, r9 = 0, r10 = 0, r11 = 0, r12 = 0, r13 = 0, r14 = 0, r15 = 0;
    uint32_t flags = 0;
    uint16_t cs = 0, ss = 0, fs = 0, gs = 0;
};

// Fills the registers from a signal handler's third argument (a ucontext_t*).
CrashRegisters CrashRegistersFromContext(const void* context);

// The fault's name for a signal and its si_code: one of the classic exception names, or a
// signal description for the signals that have none (abort, for one).
void AppendFaultName(cCrashText& out, int signal, int code, bool stackOverflow);

// <folder>/crash_log_YYYYMMDD-HHMMSS.dmp
void FormatDumpPath(cCrashText& out, const char* folder, const CrashTime& time);
// Date: MM-DD-YY hh:mm:ss
void FormatDate(cCrashText& out, const CrashTime& time);
void FormatModuleLine(cCrashText& out, uint64_t base, const char* path);
// "<program> caused an <fault> in module <module> at CS:ADDRESS[, symbol][, source line]"
void FormatFaultReason(cCrashText& out, const char* program, const char* fault, uint16_t cs,
                       uint64_t address, const CrashLocation& at);
// Five lines separated by line feeds, no final one.
void FormatRegisters(cCrashText& out, const CrashRegisters& regs);
// "CS:ADDRESS (0x.. 0x.. 0x.. 0x..) module[, symbol[, source line]]"; `words` are the four
// stack words at the frame, standing in for the arguments that x86-64 passes in registers.
void FormatStackLine(cCrashText& out, uint16_t cs, uint64_t pc, const uint64_t words[4],
                     const CrashLocation& at);

// The part of a path after its last slash.
const char* CrashBaseName(const char* path);
