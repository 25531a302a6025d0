/*
 * Gives a crash report its outlets on a POSIX system: a file, standard error, thread and clock
 * values, and the launch of another program. Text goes from the caller's memory through WriteAll
 * to the kernel without a stdio buffer, while CopyStack passes stack addresses straight to the
 * system call. The CrashFile methods test m_fd first, so a file that failed to open drops its
 * output and the rest of the report can go on.
 */
#include "platform/crash_output.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;

namespace platform {
namespace {

constexpr uint64_t kPageSize = 4096;
constexpr int kMaxInheritedEnvironment = 500;
constexpr int kMaxExtraVariables = 8;

// A single write may take fewer bytes than asked, so the loop goes on with the rest. An
// interrupted call is repeated; a result of zero counts as failure, which keeps the loop from
// spinning.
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

}  // namespace

CrashFile::CrashFile(const char* path, Mode mode) {
    if (!path || path[0] == '\0') return;
    // O_CLOEXEC keeps the descriptor out of a program launched by StartCrashProgram.
    const int flags = mode == Mode::Append ? O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC
                                           : O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC;
    m_fd = open(path, flags, 0644);
}

CrashFile::~CrashFile() {
    if (m_fd >= 0) close(m_fd);
}

bool CrashFile::Write(const char* data, size_t size) {
    return m_fd >= 0 && WriteAll(m_fd, data, size);
}

void CrashFile::CopyMemoryMap() {
    if (m_fd < 0) return;
    const int maps = open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (maps < 0) return;
    char buffer[4096];
    ssize_t got;
    while ((got = read(maps, buffer, sizeof(buffer))) > 0)
        WriteAll(m_fd, buffer, static_cast<size_t>(got));
    close(maps);
}

// The kernel refuses unreadable pages with EFAULT instead of a fault, which ends the copy. The
// system call is made directly: a sanitizer's write wrapper would take the stack's guard zones
// for a program error.
void CrashFile::CopyStack(uint64_t sp, size_t bytes) {
    if (m_fd < 0) return;
    uint64_t at = sp;
    const uint64_t end = sp + bytes;
    while (at < end) {
        // Each chunk stays within one page, so an unreadable page costs nothing of the page before
        // it. With sp 0x1ff0 and 0x30 bytes, the chunks are 0x10 and 0x20 bytes.
        const uint64_t pageEnd = (at / kPageSize + 1) * kPageSize;
        const uint64_t chunk = (pageEnd < end ? pageEnd : end) - at;
        if (syscall(SYS_write, m_fd, at, chunk) != static_cast<long>(chunk)) return;
        at += chunk;
    }
}

void WriteCrashStandardError(const CrashText& text) {
    WriteAll(STDERR_FILENO, text.c_str(), text.size());
}

int64_t CrashThreadId() {
    return syscall(SYS_gettid);
}

int64_t CrashClockSeconds() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec;
}

int64_t LocalUtcOffset() {
    const time_t now = time(nullptr);
    tm local{};
    if (!localtime_r(&now, &local)) return 0;
    return local.tm_gmtoff;
}

void StartCrashProgram(const char* program, const char* const* variables, int count) {
    if (program[0] == '\0' || access(program, X_OK) != 0) return;
    // Static, so that these 509 pointers take no room on the stack of the crashing thread. The two
    // limits below leave the last slot for the closing null.
    static char* environment[kMaxInheritedEnvironment + kMaxExtraVariables + 1];
    int used = 0;
    for (char** variable = environ; variable && *variable && used < kMaxInheritedEnvironment;
         ++variable) {
        environment[used++] = *variable;
    }
    for (int i = 0; i < count && i < kMaxExtraVariables; ++i) {
        environment[used++] = const_cast<char*>(variables[i]);
    }
    environment[used] = nullptr;
    char* arguments[] = {const_cast<char*>(program), nullptr};
    pid_t child;
    posix_spawn(&child, program, nullptr, nullptr, arguments, environment);
}

}  // namespace platform
