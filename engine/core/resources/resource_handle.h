// A resource held by one reference: looked up by name, released when the handle goes.
#pragma once

#include <string>

#include "core/resources/resource_manager.h"

template <class T>
class ResourceHandle {
public:
    ResourceHandle() = default;
    explicit ResourceHandle(const std::string& name) { Load(name); }
    ResourceHandle(const ResourceHandle& other) : m_resource(other.m_resource) {
        if (m_resource) m_resource->AddRef();
    }
    ResourceHandle& operator=(const ResourceHandle& other) {
        // Taking the new reference first keeps a self-assignment from dropping the resource.
        T* next = other.m_resource;
        if (next) next->AddRef();
        Drop();
        m_resource = next;
        return *this;
    }
    ~ResourceHandle() { Drop(); }

    // Holds the resource of that name (or nothing, for an unknown name) instead of the old one.
    void Load(const std::string& name) {
        T* next = cResourceManager::Instance()->template Find<T>(name);
        Drop();
        m_resource = next;
    }

    T* get() const { return m_resource; }
    T* operator->() const { return m_resource; }
    T& operator*() const { return *m_resource; }
    explicit operator bool() const { return m_resource != nullptr; }

private:
    void Drop() {
        if (m_resource) m_resource->Release();
        m_resource = nullptr;
    }

    T* m_resource = nullptr;
};
