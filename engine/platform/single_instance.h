// One running copy per user session and per player folder: an exclusive flock on a lock file
// named after the instance name, in $XDG_RUNTIME_DIR (else $HOME, else /tmp), or in a folder
// the caller names (where the player's files are, so that two sessions of one user, each
// with its own runtime folder, cannot both write them). The kernel drops the lock when the
// process ends, however it ends, so a crashed copy never blocks the next start.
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
    // another process holds it. `folder` (program form) holds the lock file; empty for the
    // runtime folder. A lock file that cannot be opened at all is logged and does not stop
    // the program; one that exists in a folder that cannot be written is locked all the same.
    bool Acquire(const std::string& name, const std::string& folder = {});
    bool IsHeld() const { return m_fd >= 0; }
    void Release();

    // The lock file's native path for `name` in `folder` (empty: the runtime folder).
    static std::string PathFor(const std::string& name, const std::string& folder = {});

private:
    int m_fd = -1;
};

}  // namespace platform
