/*
 * Drives one particle system built from a loaded resource. SetModel creates the system, Play
 * chooses the emitter and starts it, Update hands it the owner's world matrix before advancing it,
 * and Draw renders it with depth off. Until a model has loaded there is no system, and the calls
 * do nothing or answer 0 or false.
 */
#include "scene/visuals/particle_visual.h"

#include "graphics/graphics.h"
#include "scene/scene_object.h"

float cParticleVisual::AnimLength() const {
    return m_system ? m_system->GetDuration() : 0.0f;
}

float cParticleVisual::AnimTime() const {
    return m_system ? m_system->GetTimeLeft() : 0.0f;
}

void cParticleVisual::Play(const std::string& name) {
    if (!m_system) return;
    const cModelController* emitter = nullptr;
    if (m_emitFromParent) {
        const cSceneObject* parent = GetOwner()->GetParent();
        const cObjectVisual* visual = parent ? parent->GetVisual() : nullptr;
        emitter = visual ? visual->GetModelController() : nullptr;
    }
    // Set on each Play, null included, so an emitter from an earlier Play does not stay in use.
    m_system->SetEmitterModel(emitter);
    // Particles start anywhere inside the emitter model, not only on its outline.
    m_system->SetSurfaceOnly(false);
    m_system->Play(name);
}

void cParticleVisual::SetLoop(const std::string&, bool loop) {
    if (m_system) m_system->SetLooping(loop);
}

void cParticleVisual::Stop() {
    // Only the looping ends here; the system itself stays.
    if (m_system) m_system->StopLooping();
}

bool cParticleVisual::IsPlaying() const {
    return m_system && m_system->IsPlaying();
}

bool cParticleVisual::IsLooping() const {
    return m_system && m_system->IsLooping();
}

void cParticleVisual::Draw() {
    cGraphics* graphics = cGraphics::InstancePointer();
    if (!m_system || !graphics) return;
    graphics->EnableDepth(false);
    m_system->Render();
    graphics->EnableDepth(true);
}

void cParticleVisual::Update(float dt) {
    if (!m_skipFirstUpdate && m_system) {
        m_system->SetWorldMatrix(GetOwner()->GetTransform().GetWorld());
        m_system->Update(dt);
    }
    // Cleared even when there is no system yet, so a model set after the first update is not
    // skipped.
    m_skipFirstUpdate = false;
}

void cParticleVisual::SetModel(const std::string& name) {
    // The old system refers to the definition that Load is about to replace, so it must go first.
    m_system.reset();
    m_resource.Load(name);
    if (m_resource) m_system = std::make_unique<cParticleSystem>(m_resource->GetDefinition());
}

void cParticleVisual::SetAnimSpeed(const std::string&, float seconds) {
    if (m_system) m_system->SetDurationAndTimeLeft(seconds);
}
