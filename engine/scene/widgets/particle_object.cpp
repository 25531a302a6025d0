/*
 * Hands the two properties of a description on to a particle visual, which does the work.
 */
#include "scene/widgets/particle_object.h"

#include "scene/visuals/particle_visual.h"

cParticleObject::cParticleObject(const std::string& name, cSceneObject* parent)
    : cSceneObject(name, parent) {
    auto visual = std::make_unique<cParticleVisual>(this);
    // Taken before the move, which leaves the local pointer empty; it is good as long as the
    // object keeps this visual.
    m_visual = visual.get();
    SetVisual(std::move(visual));
    SetLayer(100);
    PropertyMap& map = GetProperties().GetMap();
    map.BindStringWithDelegates("particles", {},
                                MakeDelegate(this, &cParticleObject::SetParticles));
    map.BindStringWithDelegates("mode", {}, MakeDelegate(this, &cParticleObject::SetMode));
}

void cParticleObject::SetParticles(std::string* name) {
    m_visual->SetModel(*name);
}

void cParticleObject::SetMode(std::string* mode) {
    m_visual->SetEmitFromParent(*mode == "parent");
}
