/*
 * Loads a resource's bytes into one cShaderEffect and ties the "fx" extension to the "shader"
 * type. RegisterShaderResourceType has to run before resources of this type can be created by the
 * manager.
 */
#include "graphics/shader_resource.h"

#include "core/files/memory_stream.h"
#include "core/log.h"
#include "core/resources/resource_manager.h"

bool cShaderResource::Load() {
    cMemoryStream bytes;
    if (!GetSource().ReadAll(bytes) || bytes.GetSize() == 0) return false;
    const std::span<const uint8_t> data(reinterpret_cast<const uint8_t*>(bytes.GetData()),
                                        static_cast<size_t>(bytes.GetSize()));
    m_effect = std::make_unique<cShaderEffect>(data);
    // Only unreadable or empty bytes fail the load; an unusable effect is logged and kept.
    if (!m_effect->IsUsable()) LOG_ERROR("shader[%s] draws nothing", GetName().c_str());
    return true;
}

bool cShaderResource::Unload() {
    m_effect.reset();
    return true;
}

void RegisterShaderResourceType() {
    cResourceManager* manager = cResourceManager::Instance();
    manager->RegisterType("shader", CreateResourceOf<cShaderResource>);
    manager->RegisterExtension("fx", "shader");
}

cShaderResource* GetShader(const std::string& name) {
    return cResourceManager::Instance()->Find<cShaderResource>(name);
}
