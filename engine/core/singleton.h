// The service objects of the program (configuration, log, managers) are singletons: created on
// first use, registered in one process-wide list, and deleted newest first by
// SingletoneBase::DestroyAll, which main calls once the main loop has returned.
#pragma once

#include <atomic>
#include <list>

#include "core/no_copy.h"

class SingletoneBase : NoCopy {
public:
    // Deletes every registered singleton, the newest first, so a destructor can still use the
    // singletons created before its own (the configuration and the log come first). A singleton
    // created by a destructor while this runs is deleted too.
    static void DestroyAll();

    // Number of live singletons; lets the program and its tests check the list.
    static int Count();

protected:
    SingletoneBase() = default;
    virtual ~SingletoneBase();

    // Puts a fully built singleton at the front of the list. Registering once construction
    // has finished (not in this base's constructor) puts a service that a constructor reached
    // behind the one that reached it, so it is deleted later and outlives its user.
    static void Register(SingletoneBase* singleton);

private:
    std::list<SingletoneBase*>::iterator m_node;
    bool m_registered = false;
};

// Every service class T derives from Singletone<T> and is built only through CreateInstance or
// Instance. Creation takes one process-wide lock, so two threads reaching the same service for
// the first time still build it once; a constructor must not wait for a thread that is itself
// reaching a service that does not exist yet.
template <class T>
class Singletone : public SingletoneBase {
public:
    // Builds the object unless it exists already; returns the one instance either way.
    static T* CreateInstance();

    // The instance, built on first use.
    static T* Instance() {
        T* instance = s_instance.load(std::memory_order_acquire);
        return instance ? instance : CreateInstance();
    }

    // The instance or null, without building it: for callers that must not start a service.
    static T* InstancePointer() { return s_instance.load(std::memory_order_acquire); }

protected:
    Singletone() = default;
    // Clears the pointer so that no caller reaches the deleted object through it.
    ~Singletone() override {
        if (s_self == this) {
            s_instance.store(nullptr, std::memory_order_release);
            s_self = nullptr;
        }
    }

private:
    static inline std::atomic<T*> s_instance{nullptr};
    static inline Singletone* s_self = nullptr;
};

namespace singleton_detail {
// The lock under which singletons are built and the list is changed. Recursive, because a
// constructor reaches the services it depends on.
void LockCreation();
void UnlockCreation();
}  // namespace singleton_detail

template <class T>
T* Singletone<T>::CreateInstance() {
    struct Guard {
        Guard() { singleton_detail::LockCreation(); }
        ~Guard() { singleton_detail::UnlockCreation(); }
    } guard;
    T* instance = s_instance.load(std::memory_order_acquire);
    if (!instance) {
        instance = new T();
        s_self = instance;
        Register(instance);
        s_instance.store(instance, std::memory_order_release);
    }
    return instance;
}
