// One running copy per user: an exclusive flock on a lock file named after the instance name,
// in $XDG_RUNTIME_DIR (else $HOME, else /tmp). The kernel drops the lock when the process
// ends, however it ends, so a crashed copy never blocks the next start.
#pragma once

#include <string>

namespace platform {

class SingleInstanceLock {
public:
    SingleInstanceLock() = default;
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // True when this process now holds the lock (also when it already did); false when
    // another process holds it. A lock file that cannot be opened at all is logged and
    // does not stop the program.
    bool Acquire(const std::string& name);
    bool IsHeld() const { return m_fd >= 0; }
    void Release();

    // The lock file's path for `name`.
    static std::string PathFor(const std::string& name);

private:
    int m_fd = -1;
};

}  // namespace platform
