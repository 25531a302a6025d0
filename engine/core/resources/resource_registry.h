// Name -> resource tables, one per looked-up type plus the global one. A later resource of the
// same name replaces the entry; removing takes out only the resource's own entry, so deleting
// an older group never drops a newer group's resource of the same name.
// Filled during start-up on the main thread; read under the resource manager's lock.
#pragma once

#include <map>
#include <string>

namespace resource_registry_detail {

class cRegistryBase {
public:
    virtual void Clear() = 0;

protected:
    cRegistryBase();
    ~cRegistryBase() = default;
};

// Set while the resource manager is being destroyed: removals are skipped then, and the tables
// are emptied in one go at the end.
bool IsShuttingDown();
void SetShuttingDown(bool value);
void ClearAll();

}  // namespace resource_registry_detail

template <class T>
class cResourceRegistry : public resource_registry_detail::cRegistryBase {
public:
    // The one table for T. Never destroyed, so resources unregistered from destructors that run
    // at exit never reach a destroyed map.
    static cResourceRegistry& Get() {
        static cResourceRegistry* registry = new cResourceRegistry();
        return *registry;
    }

    void Add(T* resource, const std::string& name) { m_entries[name] = resource; }

    void Remove(T* resource, const std::string& name) {
        if (resource_registry_detail::IsShuttingDown()) return;
        const auto found = m_entries.find(name);
        if (found != m_entries.end() && found->second == resource) m_entries.erase(found);
    }

    T* Find(const std::string& name) const {
        const auto found = m_entries.find(name);
        return found == m_entries.end() ? nullptr : found->second;
    }

    bool Empty() const { return m_entries.empty(); }
    void Clear() override { m_entries.clear(); }

private:
    cResourceRegistry() = default;

    std::map<std::string, T*> m_entries;
};
