// Guards the process against faults: a bad memory access, bus error, illegal instruction,
// arithmetic fault, abort or an exception that leaves any thread goes to one crash callback,
// and then the process dies as it would have. Only the first crashing thread reports; the
// others wait for the end. Signal handlers run on a stack of their own per thread, so a stack
// overflow is reported too.
#pragma once

#include <cstdint>

namespace platform {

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

// Refuses (0) a callback that lies in no loaded module. A callback installs the signal and
// terminate handlers the first time; null restores what was there before. Returns 1.
int SetCrashCallback(CrashCallback callback);

// Gives the calling thread its own signal stack so that a stack overflow on it is still
// reported. Threads the engine starts call it first; it is released when the thread ends.
bool PrepareCrashStackForThread();

// x86-64 general registers; other machines leave them zero.
struct CrashRegisters {
    uint64_t rax = 0, rbx = 0, rcx = 0, rdx = 0, rsi = 0, rdi = 0, rbp = 0, rsp = 0, rip = 0;
    uint64_t r8 = 0, r9 = 0, r10 = 0, r11 = 0, r12 = 0, r13 = 0, r14 = 0, r15 = 0;
    uint32_t flags = 0;
    uint16_t cs = 0, ss = 0, fs = 0, gs = 0;
};

// Fills the registers from CrashInfo::context (a signal handler's third argument).
CrashRegisters CrashRegistersFromContext(const void* context);

}  // namespace platform
