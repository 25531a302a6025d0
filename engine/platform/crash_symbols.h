// Stack walk, module list and symbol lookup for crash reports. PrepareCrashSymbols runs before
// any crash; everything else may run inside a signal handler (the symbol reader takes its
// memory from mmap, the unwinder and the module list allocate nothing).
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/crash_text.h"

namespace platform {

// Creates the symbol reader for the running program. False when it cannot; the reports then
// name modules only.
bool PrepareCrashSymbols();

struct CrashFrame {
    uint64_t pc = 0;   // the faulting instruction when `exact`, else a return address
    uint64_t cfa = 0;  // the caller's stack pointer before the call
    bool exact = false;
};

// Frames from the caller outward, at most `capacity`; returns how many were filled.
int WalkCrashStack(CrashFrame* frames, int capacity);

// What the symbol lookup found for one code address; null members were not found.
struct CrashLocation {
    const char* module = nullptr;    // base name of the module holding the address
    const char* function = nullptr;  // the symbol as linked (mangled)
    uint64_t displacement = 0;       // bytes from the function's start
    const char* file = nullptr;
    int line = 0;
};

// Names found for an address keep their text here.
struct CrashSymbolText {
    CrashText module;
    CrashText function;
    CrashText file;
};

// Module, symbol and source line of a code address. `exact` is false for return addresses,
// which are looked up one byte back so that a call at a function's end finds its own line.
CrashLocation LookupCrashLocation(uint64_t pc, bool exact, CrashSymbolText& text);

// Calls `visit` for each loaded module (load address and full path), at most `limit` times.
// Returns the number visited, or -1 when the list cannot be had.
using CrashModuleVisitor = void (*)(uint64_t base, const char* path, void* data);
int ForEachCrashModule(CrashModuleVisitor visit, void* data, int limit);

// Copies `size` bytes at `address` without faulting; false when any of them is unreadable.
bool ReadCrashMemory(uint64_t address, void* out, size_t size);

// The running program's path, read once by PrepareCrashSymbols.
const char* CrashProgramPath();

}  // namespace platform
