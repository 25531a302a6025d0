// The one place that creates resources from files and pack entries: type factories, the
// extension table, the resource groups and the typed lookups by name.
// Lookups, reference counts and unloads run under one recursive lock, so a resource wanted by
// several threads at once is loaded once and never unloaded while another thread takes it up.
// Groups are loaded and types registered on the main thread during start-up.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "core/resources/resource.h"
#include "core/resources/resource_registry.h"
#include "core/singleton.h"
#include "core/xml/xml_handler_map.h"

class cResourceGroup;
class cXmlResource;
class cSoundResource;
class cSceneResource;
class cMotionResource;

using ResourceFactory = cResource* (*)(const std::string& name, const ResourceSource& source);

// A factory for any type constructible from a name and a source.
template <class T>
cResource* CreateResourceOf(const std::string& name, const ResourceSource& source) {
    return new T(name, source);
}

class cResourceManager : public Singletone<cResourceManager> {
public:
    cResourceManager();
    ~cResourceManager() override;

    bool RegisterType(const std::string& typeName, ResourceFactory factory);
    bool RegisterExtension(const std::string& extension, const std::string& typeName);
    // A type name without a factory gives a "data" resource.
    cResource* CreateResource(const std::string& typeName, const std::string& name,
                              const ResourceSource& source);
    cResource* CreateResourceByExtension(const std::string& extension, const std::string& name,
                                         const ResourceSource& source);

    // Reads a resource list, appending the resources it declares to `out`.
    void LoadResourceFile(const std::string& path, std::vector<cResource*>& out);
    // Loads the group from the file or folder of that name unless it is loaded already.
    void LoadGroup(const std::string& name);
    // Writes the named group as a pack; an unknown group writes nothing.
    void SavePack(const std::string& groupName, cStream& out, int mode);
    cResourceGroup* FindGroup(const std::string& name) const;

    // Drops one reference; unloads at 0. Returns the new count, -1 when nothing is registered.
    int ReleaseResource(cResource* resource);
    void ReportNotFound(const char* type, const std::string& name, const char* text);

    // The registered resource of type T (T::kLookupWord names it in messages) with one more
    // reference, loaded if it was not; null for an empty name (silently) or an unknown one.
    template <class T>
    T* Find(const std::string& name) {
        if (name.empty()) return nullptr;
        std::lock_guard lock(m_lock);
        T* resource = cResourceRegistry<T>::Get().Find(name);
        if (!resource) {
            ReportNotFound(T::kLookupWord, name, "not found");
            return nullptr;
        }
        resource->AddRef();
        return resource;
    }

    // Whether a resource of type T of that name is registered; it is neither loaded nor
    // reported missing.
    template <class T>
    bool Has(const std::string& name) {
        std::lock_guard lock(m_lock);
        return cResourceRegistry<T>::Get().Find(name) != nullptr;
    }

    cXmlResource* GetXml(const std::string& name);
    // Each defined by the layer that owns the type, as a Find<T> of its resource class.
    cSoundResource* GetSound(const std::string& name);
    cSceneResource* GetSceneResource(const std::string& name);
    cMotionResource* GetMotion(const std::string& name);

    std::recursive_mutex& GetLock() { return m_lock; }

private:
    void OnResourceElement(cXmlNode* element);

    std::recursive_mutex m_lock;
    std::map<std::string, cResourceGroup*> m_groups;
    std::map<std::string, ResourceFactory> m_factories;
    std::map<std::string, std::string> m_extensions;
    // One handler, for "resource" elements; other elements of a resource list are ignored.
    XmlHandlerMap m_handlers;
    // The list being read by LoadResourceFile; the element handler does nothing without one.
    std::vector<cResource*>* m_listOutput = nullptr;
    std::string m_listPath;
};
