/*
 * Converts a scene description between its stored forms and the node tree held in m_root. The
 * compiled and the XML reader both fill a fresh tree, which replaces the held one only when
 * reading is done, so readers of GetRoot never get a half-built tree.
 */
#include "scene/scene_resource.h"

#include "core/files/memory_stream.h"
#include "core/log.h"
#include "core/resources/resource_manager.h"
#include "scene/compiled_scene.h"
#include "scene/scene_manager.h"
#include "scene/scene_xml_reader.h"

cSceneResource::cSceneResource(const std::string& name, const ResourceSource& source)
    : cTypedResource<cSceneResource>(name, source) {}

cSceneResource::~cSceneResource() = default;

bool cSceneResource::Load() {
    cMemoryStream bytes;
    if (!GetSource().ReadAll(bytes)) return true;
    const cFactory& types = cSceneManager::Instance()->GetTypeTable();
    auto root = std::make_unique<SceneNodeDesc>();
    // The bytes hold type indices, so the type table must be filled before a load; its size and
    // the index of "object" go along to the reader.
    if (!ReadCompiledScene(bytes, GetName(), types.Count(), types.IndexOf("object"), *root)) {
        LOG_ERROR("scene %s is not loaded", GetName().c_str());
        return false;
    }
    if (bytes.BytesLeft() > 0) {
        LOG_WARNING("scene %s: %d bytes after its root node are ignored", GetName().c_str(),
                    bytes.BytesLeft());
    }
    m_root = std::move(root);
    return true;
}

bool cSceneResource::Unload() {
    const ResourceSource& source = GetSource();
    if (source.stream || !source.path.empty()) m_root.reset();
    return true;
}

// Writes the tree in memory, whichever form it came from; without one, the base class does the
// writing.
void cSceneResource::WriteData(cStream& out) {
    if (m_root) {
        WriteCompiledScene(out, *m_root);
    } else {
        cResource::WriteData(out);
    }
}

void cSceneResource::InitFromXml(cXmlNode* element) {
    auto root = std::make_unique<SceneNodeDesc>();
    ReadSceneXml(*element, GetName(), cSceneManager::Instance()->GetTypeTable(), *root);
    m_root = std::move(root);
}

cSceneResource* cResourceManager::GetSceneResource(const std::string& name) {
    return Find<cSceneResource>(name);
}
