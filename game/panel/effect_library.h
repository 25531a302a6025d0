// The named particle effects of the game panel ("effects_desc"): which particle file each
// effect plays, where it sits relative to the point it starts at, and how long it lasts.
// Built once with the panel; Start is called on the main thread.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/resources/resource_handle.h"
#include "graphics/math/matrix.h"
#include "graphics/particles/particle_resource.h"

class cParticleSystem;
class cXmlNode;

struct EffectDesc {
    ResourceHandle<cParticleResource> particles;
    Matrix placement = kIdentityMatrix;
    float length = 1.0f;
};

class cEffectLibrary {
public:
    // Reads the XML resource of that name; a missing one leaves the library empty (logged).
    void LoadResource(const std::string& resourceName);
    // The "effect" elements of the top element; a later name replaces an earlier one, and
    // an effect whose particle file is missing is left out (logged).
    void Load(const cXmlNode& top);

    // A new system playing the effect's preset "play" at position, for the caller to own and
    // update; null for an unknown effect. `placement`, when given, receives the effect's own
    // placement.
    std::unique_ptr<cParticleSystem> Start(const std::string& name, const Vec3& position,
                                           Matrix* placement = nullptr) const;
    bool Has(const std::string& name) const { return m_effects.count(name) != 0; }

private:
    std::map<std::string, EffectDesc> m_effects;
};
