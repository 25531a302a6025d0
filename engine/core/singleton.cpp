#include "core/singleton.h"

#include <mutex>

namespace {

std::recursive_mutex& CreationLock() {
    static std::recursive_mutex lock;
    return lock;
}

// Newest singleton at the front.
std::list<SingletoneBase*>& Registry() {
    static std::list<SingletoneBase*> list;
    return list;
}

}  // namespace

namespace singleton_detail {
void LockCreation() {
    CreationLock().lock();
}
void UnlockCreation() {
    CreationLock().unlock();
}
}  // namespace singleton_detail

void SingletoneBase::Register(SingletoneBase* singleton) {
    std::lock_guard lock(CreationLock());
    Registry().push_front(singleton);
    singleton->m_node = Registry().begin();
    singleton->m_registered = true;
}

SingletoneBase::~SingletoneBase() {
    std::lock_guard lock(CreationLock());
    if (m_registered) Registry().erase(m_node);
}

void SingletoneBase::DestroyAll() {
    for (;;) {
        SingletoneBase* newest = nullptr;
        {
            std::lock_guard lock(CreationLock());
            if (Registry().empty()) return;
            newest = Registry().front();
        }
        // Deleted without the lock held: a destructor may wait for a thread that is itself
        // reaching a singleton. The destructor takes the object off the list.
        delete newest;
    }
}

int SingletoneBase::Count() {
    std::lock_guard lock(CreationLock());
    return static_cast<int>(Registry().size());
}
