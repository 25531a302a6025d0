/*
 * Ties model files to the resource manager: the registration names the type and extension, and
 * Load parses the source's bytes into a fresh cModel.
 */
#include "graphics/model/model_resource.h"

#include "core/files/memory_stream.h"
#include "core/resources/resource_manager.h"

bool cModelResource::Load() {
    cMemoryStream bytes;
    if (!GetSource().ReadAll(bytes) || bytes.GetSize() == 0) return false;
    auto model = std::make_unique<cModel>();
    const std::string& path = GetSource().path;
    const bool ok = model->Load(reinterpret_cast<const uint8_t*>(bytes.GetData()),
                                size_t(bytes.GetSize()), path.empty() ? GetName() : path);
    // Destroys the previous model, so raw pointers from an earlier GetModel() call dangle from
    // here on, as they do after Unload.
    m_model = std::move(model);
    return ok;
}

bool cModelResource::Unload() {
    m_model.reset();
    return true;
}

void RegisterModelResourceType() {
    cResourceManager* manager = cResourceManager::Instance();
    manager->RegisterType("model", CreateResourceOf<cModelResource>);
    manager->RegisterExtension("model", "model");
}

cModelResource* GetModel(const std::string& name) {
    return cResourceManager::Instance()->Find<cModelResource>(name);
}
