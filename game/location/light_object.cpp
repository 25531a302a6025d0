/*
 * Glows over a parent object by drawing a model and a particle effect. In the input pass the
 * lights under the mouse compete for one shared pointer, g_highlightedLight; Update starts or
 * stops the particles by it, and Draw shows the glow or its fading remainder. The pointer can also
 * be claimed through the "light" property, without the mouse.
 */
#include "game/location/light_object.h"

#include <algorithm>

#include "game/progress/game_state.h"
#include "graphics/graphics.h"
#include "scene/visuals/model_visual.h"

cLightObject* g_highlightedLight = nullptr;

namespace {

constexpr float kFadeTime = 0.1f;
const char kParticles[] = "gamepanel.p_selection";

}  // namespace

cLightObject::cLightObject(const std::string& name, cSceneObject* parent)
    : cSceneObject(name, parent) {
    auto visual = std::make_unique<cModelVisual>(this);
    m_visual = visual.get();
    SetVisual(std::move(visual));
    m_particleResource.Load(kParticles);
    if (m_particleResource) {
        m_particles = std::make_unique<cParticleSystem>(m_particleResource->GetDefinition());
        m_particles->SetLooping(true);
        m_particles->SetDurationAndTimeLeft(0.0f);
    }
    GetProperties().GetMap().BindBoolWithDelegates("light", {},
                                                   MakeDelegate(this, &cLightObject::OnLightSet));
}

cLightObject::~cLightObject() {
    // The shared pointer does not own the light, so it must be cleared here or the others would
    // read a deleted object.
    if (g_highlightedLight == this) g_highlightedLight = nullptr;
}

void cLightObject::OnLightSet(bool*) {
    g_highlightedLight = this;
}

bool cLightObject::ProcessInput() {
    cSceneObject* parent = GetParent();
    if (!IsEnabled() || !parent || !parent->IsEnabled()) return false;
    Ray ray;
    // The hit test is made on the parent's visual, not on the glow's own model.
    if (!parent->GetLocalPickRay(ray) || !parent->HitTestVisual(ray)) return false;
    if (!g_highlightedLight) {
        SetColor(Color{1.0f, 1.0f, 1.0f, 1.0f});
        g_highlightedLight = this;
    } else if (g_highlightedLight != this) {
        const float otherZ = g_highlightedLight->GetTransform().GetWorld()._43;
        // The smaller world z wins: a light at z 3 takes the highlight from one at z 5, and on a
        // tie the earlier holder keeps it.
        if (GetTransform().GetWorld()._43 < otherZ) g_highlightedLight = this;
    }
    return false;
}

void cLightObject::Update(float dt) {
    cSceneObject::Update(dt);
    m_fadeTime -= dt;
    if (!m_particles) return;
    m_particles->Update(dt);
    if (g_highlightedLight != this) {
        if (m_particles->IsPlaying()) m_particles->StopLooping();
    } else if (!m_particles->IsPlaying()) {
        // The emitter model and matrix are handed over only as playing starts, before Play.
        m_particles->SetEmitterModel(m_visual->GetModelController());
        m_particles->SetWorldMatrix(GetTransform().GetWorld());
        m_particles->Play("start");
    }
}

void cLightObject::Draw() {
    if (Game().ispyMode) return;
    if (g_highlightedLight == this) {
        // Each highlighted draw rearms the timer, so the fade counts from the last one. With 0.05
        // s left the alpha is 0.5; below zero nothing is drawn.
        m_fadeTime = kFadeTime;
        DrawGlow();
        return;
    }
    if (m_fadeTime < 0.0f) return;
    SetColor(Color{std::clamp(m_fadeTime / kFadeTime, 0.0f, 1.0f), 1.0f, 1.0f, 1.0f});
    DrawGlow();
}

void cLightObject::DrawGlow() {
    cSceneObject::Draw();
    // The sparkle belongs to the glow, so it is drawn with it and hidden with it.
    cGraphics* graphics = cGraphics::InstancePointer();
    if (!m_particles || !graphics || !m_particles->IsPlaying()) return;
    graphics->EnableDepth(false);
    m_particles->Render();
    // Depth goes back on for whatever is drawn after the sparkle.
    graphics->EnableDepth(true);
}
