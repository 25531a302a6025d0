// Runs a particle effect ("particles": the particle resource's name). With "mode" exactly
// "parent" the particles come from the model of its parent's visual instead of from its own
// position. Layer 100 unless the description says otherwise; the effect starts when its clip
// plays.
#pragma once

#include "scene/scene_object.h"

class cParticleVisual;

class cParticleObject : public cSceneObject {
public:
    cParticleObject(const std::string& name, cSceneObject* parent);
    const char* GetTypeName() const override { return "psystem"; }

private:
    void SetParticles(std::string* name);
    void SetMode(std::string* mode);

    cParticleVisual* m_visual;
};
