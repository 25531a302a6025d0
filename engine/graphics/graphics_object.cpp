/*
 * Keeps one process-wide list of objects that are told about device resets, and one recursive
 * mutex that guards both the list and the resource work around a reset. Join, Leave, Contains and
 * Size lock for their own call, while Walk holds the lock until the last callback returns.
 * ResourceLock hands the same mutex to callers, so a thread that holds it also keeps others from
 * changing the list.
 */
#include "graphics/graphics_object.h"

#include <algorithm>

cDirectXGraphicsObject::~cDirectXGraphicsObject() {
    // Does nothing for an object that never joined or has already left.
    GraphicsObjectList::Leave(this);
}

std::recursive_mutex& GraphicsObjectList::Mutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

// Callers hold Mutex() while they use the reference, since a push_back or erase can invalidate
// another thread's iterators.
std::vector<cDirectXGraphicsObject*>& GraphicsObjectList::Objects() {
    static std::vector<cDirectXGraphicsObject*> objects;
    return objects;
}

void GraphicsObjectList::Join(cDirectXGraphicsObject* object) {
    std::lock_guard<std::recursive_mutex> guard(Mutex());
    auto& objects = Objects();
    if (std::find(objects.begin(), objects.end(), object) == objects.end()) {
        objects.push_back(object);
    }
}

void GraphicsObjectList::Leave(cDirectXGraphicsObject* object) {
    std::lock_guard<std::recursive_mutex> guard(Mutex());
    auto& objects = Objects();
    if (objects.empty()) return;
    auto found = std::find(objects.begin(), objects.end(), object);
    if (found != objects.end()) objects.erase(found);
}

bool GraphicsObjectList::Contains(const cDirectXGraphicsObject* object) {
    std::lock_guard<std::recursive_mutex> guard(Mutex());
    const auto& objects = Objects();
    return std::find(objects.begin(), objects.end(), object) != objects.end();
}

size_t GraphicsObjectList::Size() {
    std::lock_guard<std::recursive_mutex> guard(Mutex());
    return Objects().size();
}

void GraphicsObjectList::Walk(void (cDirectXGraphicsObject::*method)()) {
    std::lock_guard<std::recursive_mutex> guard(Mutex());
    // A callback may make objects join or leave; walk a copy and skip those that left.
    const std::vector<cDirectXGraphicsObject*> snapshot = Objects();
    for (cDirectXGraphicsObject* object : snapshot) {
        // Contains locks the mutex again on this thread, which needs a recursive mutex. Objects
        // that join during the walk are not in the copy and are not called.
        if (Contains(object)) (object->*method)();
    }
}

std::unique_lock<std::recursive_mutex> GraphicsObjectList::ResourceLock() {
    return std::unique_lock<std::recursive_mutex>(Mutex());
}

std::unique_lock<std::recursive_mutex> GraphicsObjectList::ResourceLock(std::try_to_lock_t) {
    // Does not wait, so the caller must test owns_lock() before it relies on the lock.
    return std::unique_lock<std::recursive_mutex>(Mutex(), std::try_to_lock);
}

void GraphicsObjectList::NotifyLost() {
    Walk(&cDirectXGraphicsObject::OnLostDevice);
}

void GraphicsObjectList::NotifyReset() {
    Walk(&cDirectXGraphicsObject::OnResetDevice);
}
