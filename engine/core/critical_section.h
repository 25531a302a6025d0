// The engine's lock: recursive, because a thread that holds a manager's section calls into
// code that takes the same section again (the scene manager's attach queue, the resource
// manager's lookups). Usable with std::lock_guard as well as with CriticalSectionLock.
#pragma once

#include <mutex>

class cCriticalSection {
public:
    void Enter() { m_mutex.lock(); }
    void Leave() { m_mutex.unlock(); }
    bool TryEnter() { return m_mutex.try_lock(); }

    void lock() { Enter(); }
    void unlock() { Leave(); }
    bool try_lock() { return TryEnter(); }

private:
    std::recursive_mutex m_mutex;
};

// Holds a section for the life of a scope, also when an exception unwinds through it.
class CriticalSectionLock {
public:
    explicit CriticalSectionLock(cCriticalSection* section) : m_section(section) {
        m_section->Enter();
    }
    ~CriticalSectionLock() { m_section->Leave(); }
    CriticalSectionLock(const CriticalSectionLock&) = delete;
    CriticalSectionLock& operator=(const CriticalSectionLock&) = delete;

private:
    cCriticalSection* m_section;
};
