/*
 * Detects a second running instance through an exclusive flock on a lock file, held while m_fd
 * stays open. Acquire returns false only when the lock is taken elsewhere. Other failures are
 * logged and give true, so a true result does not prove that the lock is held.
 */
#include "platform/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/native_path.h"
#include "platform/platform_log.h"

namespace platform {
namespace {

std::string LockFolder() {
    for (const char* variable : {"XDG_RUNTIME_DIR", "HOME"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return "/tmp";
}

}  // namespace

SingleInstanceLock::~SingleInstanceLock() {
    Release();
}

std::string SingleInstanceLock::PathFor(const std::string& name, const std::string& folder) {
    return (folder.empty() ? LockFolder() : ResolvePath(folder)) + "/" + name + ".lock";
}

bool SingleInstanceLock::Acquire(const std::string& name, const std::string& folder) {
    if (m_fd >= 0) return true;
    const std::string path = PathFor(name, folder);
    // The lock belongs to the open file, so a child program that inherited the descriptor would
    // keep it after Release; O_CLOEXEC prevents that.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    const int openError = errno;
    // A lock needs no write access: a file there from an earlier start locks all the same.
    if (fd < 0 && (openError == EACCES || openError == EROFS)) {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (fd < 0) {
        Log(LogLevel::Warning, "Cannot open the instance lock %s: %s", path.c_str(),
            std::strerror(openError));
        return true;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return false;
        Log(LogLevel::Warning, "Cannot lock %s: %s", path.c_str(), std::strerror(error));
        return true;
    }
    m_fd = fd;
    return true;
}

// Closing drops the lock. The file stays behind, which does not matter because its existence alone
// locks nothing.
void SingleInstanceLock::Release() {
    if (m_fd < 0) return;
    ::close(m_fd);
    m_fd = -1;
}

}  // namespace platform
