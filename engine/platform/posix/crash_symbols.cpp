/*
 * Walks the calling thread's stack, turns addresses into module, function, file and line, lists
 * the loaded modules and reads memory that may not be mapped. PrepareCrashSymbols comes first: it
 * fills the program path and the libbacktrace state that later lookups share. The libraries report
 * through callbacks, each of which receives a small struct through its void pointer and leaves its
 * result there.
 */
#include "platform/crash_symbols.h"

#include <backtrace.h>
#include <link.h>
#include <sys/uio.h>
#include <unistd.h>
#include <unwind.h>

#include <atomic>

namespace platform {
namespace {

// Null until PrepareCrashSymbols has run, and after it if creation failed; LookupCrashLocation
// then gives the module alone.
std::atomic<backtrace_state*> g_state{nullptr};
char g_programPath[4096];

void IgnoreError(void*, const char*, int) {}

struct WalkState {
    CrashFrame* frames;
    int capacity;
    int count;
};

// Stores the frame before it tests the capacity, so there must be room for at least one;
// WalkCrashStack turns away smaller capacities. With a capacity of 4, the fourth frame ends the
// walk.
_Unwind_Reason_Code OnFrame(_Unwind_Context* context, void* data) {
    auto* walk = static_cast<WalkState*>(data);
    int beforeInstruction = 0;
    const uintptr_t pc = _Unwind_GetIPInfo(context, &beforeInstruction);
    if (pc == 0) return _URC_END_OF_STACK;
    CrashFrame& frame = walk->frames[walk->count++];
    frame.pc = pc;
    frame.cfa = _Unwind_GetCFA(context);
    frame.exact = beforeInstruction != 0;
    return walk->count < walk->capacity ? _URC_NO_REASON : _URC_END_OF_STACK;
}

struct ModuleSearch {
    uint64_t pc;
    CrashText* path;
    bool found;
};

// The lowest loaded address of a module; for the main program of a non-PIE build the load
// bias is zero, so the segments give the real start.
uint64_t ModuleBase(const dl_phdr_info* info) {
    uint64_t lowest = UINT64_MAX;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const auto& header = info->dlpi_phdr[i];
        if (header.p_type == PT_LOAD && header.p_vaddr < lowest) lowest = header.p_vaddr;
    }
    // A bias of 0 with a lowest segment at 0x400000 gives 0x400000; a position-independent module
    // whose lowest segment is 0 gives the bias itself.
    return info->dlpi_addr + (lowest == UINT64_MAX ? 0 : lowest);
}

// The loader reports the main program with an empty name, so the path read from /proc/self/exe
// stands in for it.
const char* ModulePath(const dl_phdr_info* info) {
    return info->dlpi_name && info->dlpi_name[0] != '\0' ? info->dlpi_name : g_programPath;
}

int FindModule(dl_phdr_info* info, size_t, void* data) {
    auto* search = static_cast<ModuleSearch*>(data);
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const auto& header = info->dlpi_phdr[i];
        if (header.p_type != PT_LOAD) continue;
        const uint64_t start = info->dlpi_addr + header.p_vaddr;
        if (search->pc >= start && search->pc < start + header.p_memsz) {
            search->path->Append(ModulePath(info));
            search->found = true;
            // A nonzero result stops dl_iterate_phdr, so only one path is appended.
            return 1;
        }
    }
    return 0;
}

struct ModuleVisit {
    CrashModuleVisitor visit;
    void* data;
    int limit;
    int count;
};

int VisitModule(dl_phdr_info* info, size_t, void* data) {
    auto* visit = static_cast<ModuleVisit*>(data);
    if (visit->count >= visit->limit) return 1;
    visit->visit(ModuleBase(info), ModulePath(info), visit->data);
    ++visit->count;
    return 0;
}

struct LineFound {
    CrashSymbolText* text;
    int line;
    bool found;
    // Held apart from the text because LookupCrashLocation prefers the symbol table's name and
    // appends just one of the two.
    CrashText rawFunction;
};

// Called innermost inlined function first; that one names the line that was running.
int OnLine(void* data, uintptr_t, const char* file, int line, const char* function) {
    auto* found = static_cast<LineFound*>(data);
    if (!file && !function) return 0;
    if (file) found->text->file.Append(file);
    if (function) found->rawFunction.Append(function);
    found->line = line;
    found->found = true;
    return 1;
}

struct SymbolFound {
    CrashText name;
    uint64_t start;
    bool found;
};

void OnSymbol(void* data, uintptr_t, const char* name, uintptr_t value, uintptr_t) {
    auto* found = static_cast<SymbolFound*>(data);
    if (!name) return;
    found->name.Append(name);
    found->start = value;
    found->found = true;
}

}  // namespace

bool PrepareCrashSymbols() {
    // readlink adds no terminator, hence the byte kept free; on failure the path becomes empty.
    const ssize_t length = readlink("/proc/self/exe", g_programPath, sizeof(g_programPath) - 1);
    g_programPath[length > 0 ? length : 0] = '\0';
    if (!g_state.load()) {
        g_state.store(backtrace_create_state(nullptr, 1, IgnoreError, nullptr));
    }
    // The first walk loads what the unwinder needs, so a crash does not have to.
    CrashFrame frames[4];
    WalkCrashStack(frames, 4);
    return g_state.load() != nullptr;
}

int WalkCrashStack(CrashFrame* frames, int capacity) {
    if (capacity <= 0) return 0;
    WalkState walk{frames, capacity, 0};
    _Unwind_Backtrace(OnFrame, &walk);
    return walk.count;
}

// The function and file pointers in the result lead into `text`, which must therefore outlive it.
// Names are appended, so `text` has to come in empty.
CrashLocation LookupCrashLocation(uint64_t pc, bool exact, CrashSymbolText& text) {
    CrashLocation at;
    ModuleSearch search{pc, &text.module, false};
    dl_iterate_phdr(FindModule, &search);
    if (!search.found) return at;
    at.module = CrashBaseName(text.module.c_str());
    backtrace_state* state = g_state.load();
    if (!state) return at;

    // A return address lies after its call and may already belong to the next line or function.
    // For a 5-byte call at 0x1000 it is 0x1005, and looking up 0x1004 lands inside the call.
    const uint64_t lookup = exact ? pc : pc - 1;
    LineFound line{&text, 0, false, {}};
    backtrace_pcinfo(state, lookup, OnLine, IgnoreError, &line);
    SymbolFound symbol{{}, 0, false};
    backtrace_syminfo(state, lookup, OnSymbol, IgnoreError, &symbol);
    // The symbol names the function whose start the displacement is counted from. With inlined
    // code that can be the enclosing function, while the line comes from the innermost one.
    if (symbol.found) {
        text.function.Append(symbol.name.c_str());
        at.displacement = pc - symbol.start;
    } else if (line.found && !line.rawFunction.empty()) {
        text.function.Append(line.rawFunction.c_str());
    }
    if (!text.function.empty()) at.function = text.function.c_str();
    if (line.found && !text.file.empty()) {
        at.file = text.file.c_str();
        at.line = line.line;
    }
    return at;
}

int ForEachCrashModule(CrashModuleVisitor visit, void* data, int limit) {
    ModuleVisit state{visit, data, limit, 0};
    dl_iterate_phdr(VisitModule, &state);
    return state.count > 0 ? state.count : -1;
}

bool ReadCrashMemory(uint64_t address, void* out, size_t size) {
    iovec local{out, size};
    iovec remote{reinterpret_cast<void*>(address), size};
    // The kernel answers an unmapped address with an error instead of a fault. A partial read
    // counts as failure too, though `out` may have been partly filled.
    return process_vm_readv(getpid(), &local, 1, &remote, 1, 0) == static_cast<ssize_t>(size);
}

const char* CrashProgramPath() {
    return g_programPath;
}

}  // namespace platform
