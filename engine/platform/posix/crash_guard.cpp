#include "platform/crash_guard.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <signal.h>
#include <sys/mman.h>
#include <ucontext.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <exception>
#include <iterator>
#include <mutex>
#include <string>
#include <typeinfo>

#include "platform/crash_output.h"
#include "platform/crash_text.h"

namespace platform {
namespace {

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP};
constexpr size_t kSignalStackSize = 256 * 1024;
constexpr size_t kGuardSize = 4096;
// A report that takes longer is stuck (a lock held by the crashed code); the alarm ends it.
constexpr unsigned kWatchdogSeconds = 30;
// A fault this close to the stack pointer is the stack running into its guard page.
constexpr uint64_t kOverflowReach = 64 * 1024;

std::mutex g_setupMutex;  // SetCrashCallback only; never taken in a handler
std::atomic<CrashCallback> g_callback{nullptr};
bool g_installed = false;
struct sigaction g_previousActions[std::size(kSignals)];
std::terminate_handler g_previousTerminate = nullptr;

std::atomic<pid_t> g_reporter{0};

pid_t CurrentThreadId() {
    return static_cast<pid_t>(CrashThreadId());
}

void ResetToDefault(int signal) {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

// True for the first crashing thread. A fault inside the report ends the process at once;
// any other thread that crashes meanwhile waits for the reporter to end the process.
bool ClaimCrash(int signal) {
    pid_t expected = 0;
    const pid_t self = CurrentThreadId();
    if (g_reporter.compare_exchange_strong(expected, self)) {
        ResetToDefault(SIGALRM);
        alarm(kWatchdogSeconds);
        return true;
    }
    if (expected == self) {
        ResetToDefault(signal);
        raise(signal);
        return false;
    }
    for (;;) pause();
}

void WriteText(const char* text) {
    size_t length = 0;
    while (text[length] != '\0') ++length;
    if (write(STDERR_FILENO, text, length) < 0) return;
}

void WriteOverflowWarning() {
    CrashText bangs;
    bangs.AppendRepeated('!', 33).AppendChar('\n');
    WriteText(bangs.c_str());
    WriteText("EXCEPTION_STACK_OVERFLOW occurred\n");
    WriteText(bangs.c_str());
}

bool IsStackOverflow(uint64_t faultAddress, uint64_t sp) {
    if (faultAddress == 0 || sp == 0) return false;
    const uint64_t distance = faultAddress > sp ? faultAddress - sp : sp - faultAddress;
    return distance <= kOverflowReach;
}

size_t SignalIndex(int signal) {
    for (size_t i = 0; i < std::size(kSignals); ++i) {
        if (kSignals[i] == signal) return i;
    }
    return 0;
}

void OnSignal(int signal, siginfo_t* info, void* context) {
    if (!ClaimCrash(signal)) return;
    CrashInfo crash;
    crash.signal = signal;
    crash.code = info->si_code;
    crash.dataAddress = reinterpret_cast<uint64_t>(info->si_addr);
    crash.context = context;
    const CrashRegisters regs = CrashRegistersFromContext(context);
    crash.codeAddress = regs.rip;
    crash.stackOverflow = signal == SIGSEGV && IsStackOverflow(crash.dataAddress, regs.rsp);
    if (crash.stackOverflow) WriteOverflowWarning();

    const CrashCallback callback = g_callback.load();
    const int handled = callback ? callback(crash) : 0;
    // The signal is blocked while this handler runs: raised now, it ends the process as soon
    // as the handler returns. A fault re-raises itself when its instruction runs again.
    if (handled) {
        ResetToDefault(signal);
        raise(signal);
    } else {
        sigaction(signal, &g_previousActions[SignalIndex(signal)], nullptr);
        if (info->si_code <= 0) raise(signal);
    }
}

std::string TypeName(const std::type_info& type) {
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : type.name();
    std::free(readable);
    return name;
}

// Outside any signal handler, so the exception may be inspected the ordinary way.
void DescribeCurrentException(CrashText& out) {
    const std::exception_ptr current = std::current_exception();
    if (!current) {
        out.Append("std::terminate without an active exception");
        return;
    }
    try {
        std::rethrow_exception(current);
    } catch (const std::string& message) {
        out.Append("C++ exception (std::string): ").Append(message.c_str());
    } catch (const char* message) {
        out.Append("C++ exception (const char*): ").Append(message);
    } catch (const std::exception& error) {
        out.Append("C++ exception (").Append(TypeName(typeid(error)).c_str()).Append("): ");
        out.Append(error.what());
    } catch (...) {
        const std::type_info* type = abi::__cxa_current_exception_type();
        out.Append("C++ exception (").Append(type ? TypeName(*type).c_str() : "unknown type");
        out.AppendChar(')');
    }
}

// getcontext leaves the segment registers out; the report shows them like a fault's.
void AddSegmentRegisters(ucontext_t& context) {
#if defined(__x86_64__)
    uint16_t cs = 0, ss = 0;
    asm("mov %%cs, %0" : "=r"(cs));
    asm("mov %%ss, %0" : "=r"(ss));
    context.uc_mcontext.gregs[REG_CSGSFS] =
        static_cast<greg_t>(static_cast<uint64_t>(cs) | static_cast<uint64_t>(ss) << 48);
#else
    (void)context;
#endif
}

[[noreturn]] void OnTerminate() {
    CrashText description;
    DescribeCurrentException(description);
    ucontext_t context{};  // getcontext leaves some registers (flags, rax) unwritten
    getcontext(&context);
    AddSegmentRegisters(context);
    if (ClaimCrash(SIGABRT)) {
        CrashInfo crash;
        crash.signal = 0;
        crash.context = &context;
        crash.exception = description.c_str();
        crash.stackMarker = reinterpret_cast<uint64_t>(__builtin_frame_address(0));
        const CrashCallback callback = g_callback.load();
        if ((!callback || !callback(crash)) && g_previousTerminate) {
            ResetToDefault(SIGABRT);
            g_previousTerminate();
        }
    }
    ResetToDefault(SIGABRT);
    std::abort();
}

void InstallHandlers() {
    for (size_t i = 0; i < std::size(kSignals); ++i) {
        struct sigaction action {};
        action.sa_sigaction = OnSignal;
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigemptyset(&action.sa_mask);
        sigaction(kSignals[i], &action, &g_previousActions[i]);
    }
    g_previousTerminate = std::set_terminate(OnTerminate);
    g_installed = true;
}

void RestoreHandlers() {
    for (size_t i = 0; i < std::size(kSignals); ++i) {
        sigaction(kSignals[i], &g_previousActions[i], nullptr);
    }
    std::set_terminate(g_previousTerminate);
    g_installed = false;
}

// A signal stack per thread, released when the thread ends (unless something else has
// replaced it meanwhile, in which case it is no longer ours to unmap).
struct ThreadSignalStack {
    char* memory = nullptr;
    ~ThreadSignalStack() {
        if (!memory) return;
        stack_t current{};
        if (sigaltstack(nullptr, &current) == 0 && current.ss_sp == memory + kGuardSize) {
            stack_t off{};
            off.ss_flags = SS_DISABLE;
            sigaltstack(&off, nullptr);
            munmap(memory, kSignalStackSize + kGuardSize);
        }
    }
};

thread_local ThreadSignalStack t_signalStack;

}  // namespace

int SetCrashCallback(CrashCallback callback) {
    Dl_info where{};
    if (callback && dladdr(reinterpret_cast<void*>(callback), &where) == 0) return 0;
    std::lock_guard<std::mutex> lock(g_setupMutex);
    if (callback) {
        g_callback.store(callback);
        if (!g_installed) InstallHandlers();
    } else {
        if (g_installed) RestoreHandlers();
        g_callback.store(nullptr);
    }
    return 1;
}

bool PrepareCrashStackForThread() {
    if (t_signalStack.memory) return true;
    void* memory = mmap(nullptr, kSignalStackSize + kGuardSize, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    if (memory == MAP_FAILED) return false;
    char* base = static_cast<char*>(memory);
    mprotect(base, kGuardSize, PROT_NONE);  // an overflow of the signal stack itself faults
    stack_t stack{};
    stack.ss_sp = base + kGuardSize;
    stack.ss_size = kSignalStackSize;
    if (sigaltstack(&stack, nullptr) != 0) {
        munmap(memory, kSignalStackSize + kGuardSize);
        return false;
    }
    t_signalStack.memory = base;
    return true;
}

CrashRegisters CrashRegistersFromContext(const void* context) {
    CrashRegisters regs;
#if defined(__x86_64__)
    if (!context) return regs;
    const greg_t* g = static_cast<const ucontext_t*>(context)->uc_mcontext.gregs;
    auto reg = [g](int index) { return static_cast<uint64_t>(g[index]); };
    regs.rax = reg(REG_RAX), regs.rbx = reg(REG_RBX), regs.rcx = reg(REG_RCX);
    regs.rdx = reg(REG_RDX), regs.rsi = reg(REG_RSI), regs.rdi = reg(REG_RDI);
    regs.rbp = reg(REG_RBP), regs.rsp = reg(REG_RSP), regs.rip = reg(REG_RIP);
    regs.r8 = reg(REG_R8), regs.r9 = reg(REG_R9), regs.r10 = reg(REG_R10);
    regs.r11 = reg(REG_R11), regs.r12 = reg(REG_R12), regs.r13 = reg(REG_R13);
    regs.r14 = reg(REG_R14), regs.r15 = reg(REG_R15);
    regs.flags = static_cast<uint32_t>(reg(REG_EFL));
    // The kernel packs cs, gs, fs and ss into one word, 16 bits each.
    const uint64_t segments = reg(REG_CSGSFS);
    regs.cs = static_cast<uint16_t>(segments);
    regs.gs = static_cast<uint16_t>(segments >> 16);
    regs.fs = static_cast<uint16_t>(segments >> 32);
    regs.ss = static_cast<uint16_t>(segments >> 48);
#else
    (void)context;
#endif
    return regs;
}

}  // namespace platform
