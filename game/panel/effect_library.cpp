/*
 * Turns XML descriptions into a map of named effects and creates particle systems from them on
 * request. Load checks everything up front, so Start only has to look up the name, place the
 * system and set it playing. The library keeps no hold on what Start returns.
 */
#include "game/panel/effect_library.h"

#include <cstdio>
#include <cstdlib>

#include "core/log.h"
#include "core/resources/xml_resource.h"
#include "core/xml/xml_node.h"
#include "graphics/particles/particle_system.h"

namespace {

// Twelve numbers: the first three columns of the four rows.
bool ParsePlacement(const std::string& text, Matrix& out) {
    // Fewer than twelve numbers fail before out is touched.
    float v[12];
    if (std::sscanf(text.c_str(), "%f %f %f %f %f %f %f %f %f %f %f %f", &v[0], &v[1], &v[2], &v[3],
                    &v[4], &v[5], &v[6], &v[7], &v[8], &v[9], &v[10], &v[11]) != 12) {
        return false;
    }
    out = kIdentityMatrix;
    // Row 2 takes v[6] to v[8]. The fourth column keeps its identity values, and row 3 is the
    // position.
    for (int row = 0; row < 4; ++row) out.SetRow(row, {v[3 * row], v[3 * row + 1], v[3 * row + 2]});
    return true;
}

}  // namespace

void cEffectLibrary::LoadResource(const std::string& resourceName) {
    ResourceHandle<cXmlResource> document(resourceName);
    if (!document) {
        LOG_WARNING("No %s: the panel's effects show no particles", resourceName.c_str());
        return;
    }
    // The parsed document's root is its top element.
    Load(document->GetDocument().GetRoot());
}

void cEffectLibrary::Load(const cXmlNode& top) {
    for (const cXmlNode* element = top.GetFirstChild(); element; element = element->GetNext()) {
        if (element->name != "effect") continue;
        const std::string name = GetAttribute(*element, "name", "");
        const std::string particles = GetAttribute(*element, "particles", "");
        EffectDesc effect;
        effect.particles.Load(particles);
        if (!effect.particles) {
            LOG_WARNING("The effect \"%s\" has no particle file \"%s\"; it is left out",
                        name.c_str(), particles.c_str());
            // Skipping before the effect is stored keeps entries without particles out of the map,
            // so Start can use the handle without a check.
            continue;
        }
        // A missing length means 1 second, but text that is not a number gives 0.
        effect.length = float(std::atof(GetAttribute(*element, "length", "1.0").c_str()));
        const std::string placement = GetAttribute(*element, "matrix", "");
        if (!placement.empty() && !ParsePlacement(placement, effect.placement)) {
            LOG_WARNING("The effect \"%s\" has a bad matrix \"%s\"", name.c_str(),
                        placement.c_str());
            // A bad matrix costs the effect only its placement; it is still stored and can be
            // started.
            effect.placement = kIdentityMatrix;
        }
        m_effects[name] = effect;
    }
}

std::unique_ptr<cParticleSystem> cEffectLibrary::Start(const std::string& name,
                                                       const Vec3& position,
                                                       Matrix* placement) const {
    const auto found = m_effects.find(name);
    if (found == m_effects.end()) return nullptr;
    const EffectDesc& effect = found->second;
    auto system = std::make_unique<cParticleSystem>(effect.particles->GetDefinition());
    // The caller gets the placement with its own row 3, which the system's world matrix below does
    // not keep.
    if (placement) *placement = effect.placement;
    Matrix world = effect.placement;
    // The position replaces row 3 instead of being added to it, so only the first three rows of
    // the effect's placement shape the result.
    world.SetRow(3, position);
    system->SetWorldMatrix(world);
    system->SetDurationAndTimeLeft(effect.length);
    system->Play("play");
    return system;
}
