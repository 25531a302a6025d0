// Resource type "particle" (extension "psys"): one particle effect definition, read on the
// first reference and kept in memory from then on; the particle systems built from it refer to
// it while their owner keeps the resource referenced.
#pragma once

#include <string>

#include "core/resources/resource.h"
#include "graphics/particles/particle_definition.h"

class cParticleResource : public cTypedResource<cParticleResource> {
public:
    static constexpr const char* kLookupWord = "particle";

    using cTypedResource::cTypedResource;

    // A bad file is logged and leaves the empty definition (an effect that never emits).
    bool Load() override;
    // The definition stays: systems made from it may outlive the last reference.
    bool Unload() override { return true; }
    const char* GetTypeName() override { return "particle"; }

    const ParticleDefinition& GetDefinition() const { return m_definition; }

private:
    ParticleDefinition m_definition;
    bool m_read = false;
};

void RegisterParticleResourceType();

// The particle resource of that name with one more reference, loaded on its first; null (and
// reported) when there is none.
cParticleResource* GetParticle(const std::string& name);
