// Objects that hold device resources derive from cDirectXGraphicsObject. Those whose resources a
// device reset destroys join the device-loss list and are told before and after every reset.
// The list is locked: builder threads join and leave it while the main thread may walk it. The
// same lock is the resource lock: a device reset holds it from the loss notice to the reset
// notice, and every making or filling of a default-pool resource holds it too, so a builder
// thread never makes one between the release and the reset. Take it before any object's own
// lock, and never take the scene manager's lock while holding it (drawing takes them the other
// way round).
#pragma once

#include <functional>
#include <mutex>
#include <vector>

class cDirectXGraphicsObject {
public:
    cDirectXGraphicsObject() = default;
    cDirectXGraphicsObject(const cDirectXGraphicsObject&) = default;
    cDirectXGraphicsObject& operator=(const cDirectXGraphicsObject&) = default;
    // Leaves the device-loss list. Classes that join it leave in their own destructor first,
    // so a reset never reaches a half-destroyed object.
    virtual ~cDirectXGraphicsObject();

    // Release what a reset destroys.
    virtual void OnLostDevice() {}
    // Create it again.
    virtual void OnResetDevice() {}
};

// The device-loss list: objects in the order of joining, each at most once.
class GraphicsObjectList {
public:
    static void Join(cDirectXGraphicsObject* object);
    // Removes the first equal entry; nothing when absent.
    static void Leave(cDirectXGraphicsObject* object);
    static bool Contains(const cDirectXGraphicsObject* object);
    static size_t Size();
    // Calls OnLostDevice / OnResetDevice front to back. The list stays locked during the walk,
    // so an object cannot be deleted on another thread while it is being told.
    static void NotifyLost();
    static void NotifyReset();
    static std::unique_lock<std::recursive_mutex> ResourceLock();
    static std::unique_lock<std::recursive_mutex> ResourceLock(std::try_to_lock_t);

private:
    static void Walk(void (cDirectXGraphicsObject::*method)());
    static std::recursive_mutex& Mutex();
    static std::vector<cDirectXGraphicsObject*>& Objects();
};
