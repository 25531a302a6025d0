// The lines of a crash report, built from plain values so that each can be checked without a
// crash. Everything here may run inside a signal handler: it writes only into CrashText.
#pragma once

#include <cstdint>

#include "platform/crash_guard.h"
#include "platform/crash_symbols.h"
#include "platform/crash_text.h"

using platform::CrashLocation;
using platform::CrashRegisters;
using platform::CrashText;

struct CrashTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// Civil date and time of `seconds` since 1970 shifted by `utcOffset` seconds (the local zone's
// offset, looked up before any crash because the zone functions may take locks).
CrashTime CrashTimeFromEpoch(int64_t seconds, int64_t utcOffset);

// The fault's name for a signal and its si_code: one of the classic exception names, or a
// signal description for the signals that have none (abort, for one).
void AppendFaultName(CrashText& out, int signal, int code, bool stackOverflow);

// <folder>/crash_log_YYYYMMDD-HHMMSS.dmp
void FormatDumpPath(CrashText& out, const char* folder, const CrashTime& time);
// Date: MM-DD-YY hh:mm:ss
void FormatDate(CrashText& out, const CrashTime& time);
void FormatModuleLine(CrashText& out, uint64_t base, const char* path);
// "<program> caused an <fault> in module <module> at CS:ADDRESS[, symbol][, source line]"
void FormatFaultReason(CrashText& out, const char* program, const char* fault, uint16_t cs,
                       uint64_t address, const CrashLocation& at);
// Five lines separated by line feeds, no final one.
void FormatRegisters(CrashText& out, const CrashRegisters& regs);
// "CS:ADDRESS (0x.. 0x.. 0x.. 0x..) module[, symbol[, source line]]"; `words` are the four
// stack words at the frame, standing in for the arguments that x86-64 passes in registers.
void FormatStackLine(CrashText& out, uint16_t cs, uint64_t pc, const uint64_t words[4],
                     const CrashLocation& at);
