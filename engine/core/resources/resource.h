// Every piece of game data is a named, typed, reference-counted resource. A resource is created
// unloaded by its group, loaded by the reference that raises its count from 0 and unloaded by
// the release that brings it back to 0; its group owns and deletes it.
#pragma once

#include <string>

#include "core/resources/resource_registry.h"
#include "core/shared_ptr.h"

class cStream;
class cMemoryStream;
class cXmlNode;

// Where a resource's bytes come from: a window into an open pack file, or a file on disk.
struct ResourceSource {
    // The attached stream; may be empty.
    SharedPtr<cStream> stream;
    // Absolute file path; empty for pack entries and for resources declared in resource lists.
    std::string path;
    // Archiver method that packed the bytes; empty when they are stored as they are.
    std::string method;

    // The stream's size, else the size of the file at the path, else 0.
    unsigned GetSize() const;
    // The attached stream; opens and attaches the file at the path when none is attached yet.
    cStream* OpenStream();
    // Replaces `out`'s content with the (unpacked) bytes and rewinds it. False when the source
    // has neither stream nor path; a failed unpack leaves `out` as it was (and is logged).
    bool ReadAll(cMemoryStream& out) const;
    // Takes ownership of `stream`, letting go of the one attached before.
    void SetStream(cStream* stream);
};

class cResource {
public:
    cResource(const std::string& name, const ResourceSource& source);
    virtual ~cResource();
    cResource(const cResource&) = delete;
    cResource& operator=(const cResource&) = delete;

    virtual bool Load() = 0;
    virtual bool Unload() = 0;
    // Enter and leave the registries; each type adds its own registry to the global one.
    virtual void Register();
    virtual void Unregister();
    // The bytes a pack file stores for this resource; by default the source's bytes.
    virtual void WriteData(cStream& out);
    // Extra settings from the resource list element that declared the resource.
    virtual void InitFromXml(cXmlNode* element);
    virtual bool IsCompressible();
    virtual const char* GetTypeName() = 0;

    // Loads on the first reference (a failed load still counts). Both take the resource
    // manager's lock, so a load never overlaps an unload of the same resource.
    int AddRef();
    int Release();

    const std::string& GetName() const { return m_name; }
    ResourceSource& GetSource() { return m_source; }
    int GetRefCount() const { return m_refCount; }

private:
    friend class cResourceManager;

    int m_refCount = 0;
    std::string m_name;
    ResourceSource m_source;
};

// Base of a type with its own registry: registering enters the resource there as well as in the
// global registry. T is the derived class (class cXmlResource : public cTypedResource<...>).
template <class T>
class cTypedResource : public cResource {
public:
    using cResource::cResource;

    void Register() override {
        cResource::Register();
        cResourceRegistry<T>::Get().Add(static_cast<T*>(this), GetName());
    }
    void Unregister() override {
        cResource::Unregister();
        cResourceRegistry<T>::Get().Remove(static_cast<T*>(this), GetName());
    }
};
