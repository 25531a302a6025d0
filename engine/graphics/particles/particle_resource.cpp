/*
 * Loads a particle definition from its resource's source once, and ties the type and its file
 * extension to the resource manager, through which lookups by name go.
 */
#include "graphics/particles/particle_resource.h"

#include "core/files/memory_stream.h"
#include "core/log.h"
#include "core/resources/resource_manager.h"

bool cParticleResource::Load() {
    if (m_read) return true;
    cMemoryStream bytes;
    if (!GetSource().ReadAll(bytes)) return false;
    // Set before parsing, so a malformed file is parsed and logged once, while a failed read of
    // the source can be tried again.
    m_read = true;
    const std::span<const uint8_t> data(reinterpret_cast<const uint8_t*>(bytes.GetData()),
                                        static_cast<size_t>(bytes.GetSize()));
    std::string error;
    if (!ReadParticleDefinition(data, m_definition, error)) {
        LOG_ERROR("particle[%s]: %s; the effect stays empty", GetName().c_str(), error.c_str());
    }
    return true;
}

void RegisterParticleResourceType() {
    cResourceManager* manager = cResourceManager::Instance();
    manager->RegisterType("particle", CreateResourceOf<cParticleResource>);
    manager->RegisterExtension("psys", "particle");
}

cParticleResource* GetParticle(const std::string& name) {
    return cResourceManager::Instance()->Find<cParticleResource>(name);
}
