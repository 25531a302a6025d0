// A glow on a clickable object (scene type "light"): while the mouse is over its parent, or
// while a help arrow points at the parent, it shows its model and runs the selection sparkle;
// the glow fades out over 0.1 s once it is let go. Only one light glows at a time: the
// highlighted one, the nearest of those under the mouse. The location window clears the
// choice at the start of each input pass (unless a help is shown) and the lights claim it.
#pragma once

#include <memory>

#include "core/resources/resource_handle.h"
#include "graphics/particles/particle_resource.h"
#include "graphics/particles/particle_system.h"
#include "scene/scene_object.h"

class cModelVisual;

class cLightObject : public cSceneObject {
public:
    cLightObject(const std::string& name, cSceneObject* parent);
    ~cLightObject() override;

    bool ProcessInput() override;
    const char* GetTypeName() const override { return "light"; }
    void Draw() override;
    void Update(float dt) override;

    cParticleSystem* GetParticleSystem() const { return m_particles.get(); }

private:
    void OnLightSet(bool* value);
    void DrawGlow();

    ResourceHandle<cParticleResource> m_particleResource;
    std::unique_ptr<cParticleSystem> m_particles;
    cModelVisual* m_visual;
    float m_fadeTime = -1.0f;
};

// The light that glows now, or null. Main thread.
extern cLightObject* g_highlightedLight;
