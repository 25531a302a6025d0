// Critical sections are recursive: the owning thread may enter again (the scene manager's walks
// call code that locks it once more). CriticalSectionLock holds one for the life of a scope.
#pragma once

#include <mutex>

#include "core/no_copy.h"

using CriticalSection = std::recursive_mutex;

class CriticalSectionLock : NoCopy {
public:
    explicit CriticalSectionLock(CriticalSection* section) : m_section(section) {
        m_section->lock();
    }
    ~CriticalSectionLock() { m_section->unlock(); }

private:
    CriticalSection* m_section;
};
