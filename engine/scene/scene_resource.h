// A "scene_resource": one scene description. Declared in a resource list, it is read from the
// XML there and kept for the program's life (there is nothing to read it from again); from a
// pack it is read in the compiled form at its first reference and freed at its last. Packs
// always receive the compiled form.
// Threads: loaded and released under the resource manager's lock; the description is
// read-only once built.
#pragma once

#include <memory>

#include "core/resources/resource.h"
#include "scene/scene_node_desc.h"

class cSceneResource : public cTypedResource<cSceneResource> {
public:
    static constexpr const char* kLookupWord = "scene_resource";

    cSceneResource(const std::string& name, const ResourceSource& source);
    ~cSceneResource() override;

    // A source without bytes keeps the description there is. Damaged bytes are logged, keep
    // it too and give false.
    bool Load() override;
    bool Unload() override;
    void WriteData(cStream& out) override;
    void InitFromXml(cXmlNode* element) override;
    bool IsCompressible() override { return true; }
    const char* GetTypeName() override { return kLookupWord; }

    // The root node, which stands for the object the description is applied to; null while
    // nothing is loaded.
    const SceneNodeDesc* GetRoot() const { return m_root.get(); }

private:
    std::unique_ptr<SceneNodeDesc> m_root;
};
