/*
 * Passes animation, picking and drawing calls on to one model controller. The animation calls
 * fetch the animator afresh and check it, so they keep no pointer that a model change could leave
 * behind. SetModel swaps the model and then refreshes the local box that picking tests first. Draw
 * places the model and RenderModel issues it, so a derived class can set another world matrix and
 * still reuse the second half.
 */
#include "scene/visuals/model_visual.h"

#include "graphics/graphics.h"
#include "scene/scene_object.h"

float cModelVisual::AnimLength() const {
    const cAnimator* animator = Animator();
    return animator ? animator->GetLength() : 0.0f;
}

float cModelVisual::AnimTime() const {
    const cAnimator* animator = Animator();
    return animator ? animator->GetTime() : 0.0f;
}

void cModelVisual::Play(const std::string& name) {
    if (cAnimator* animator = Animator()) {
        AnimationParams params;
        params.name = name;
        animator->Play(0, params);
    }
}

void cModelVisual::SetLoop(const std::string& name, bool loop) {
    if (cAnimator* animator = Animator()) animator->SetLoopByName(name, loop);
}

void cModelVisual::SetTime(float seconds) {
    if (cAnimator* animator = Animator()) animator->SetTime(seconds);
}

// The fraction is of the animator's current length: 0.25 of a 2 s animation seeks to 0.5 s. It is
// not clamped here.
void cModelVisual::Seek(float fraction) {
    if (cAnimator* animator = Animator()) animator->SetTime(fraction * animator->GetLength());
}

void cModelVisual::Stop() {
    if (cAnimator* animator = Animator()) animator->Stop(0);
}

bool cModelVisual::IsPlaying() const {
    const cAnimator* animator = Animator();
    return animator && animator->IsPlaying();
}

bool cModelVisual::IsPlaying(const std::string& name) const {
    const cAnimator* animator = Animator();
    return animator && animator->IsPlaying(name);
}

bool cModelVisual::IsCurrent(const std::string& name) const {
    const cAnimator* animator = Animator();
    return animator && animator->GetCurrentName() == name;
}

// The result is a reference, so the fallback is the base's string and not a temporary that would
// die on return.
const std::string& cModelVisual::CurrentName() const {
    const cAnimator* animator = Animator();
    return animator ? animator->GetCurrentName() : cObjectVisual::CurrentName();
}

bool cModelVisual::IsLooping() const {
    const cAnimator* animator = Animator();
    return animator && animator->IsLooping();
}

// A miss on the box skips the model's own test, so a box that lags behind the model would hide it
// from picking.
bool cModelVisual::HitTest(const Ray& localRay) const {
    return cObjectVisual::HitTest(localRay) && m_model.HitTest(localRay);
}

void cModelVisual::Draw() {
    if (!m_model.GetModel()) return;
    if (cGraphics* graphics = cGraphics::InstancePointer()) {
        graphics->SetWorldMatrix(GetOwner()->GetTransform().GetWorld());
    }
    RenderModel();
}

void cModelVisual::RenderModel() {
    if (m_model.GetModel()) m_model.Render(GetOwner()->GetTransform().GetWorldColor());
}

void cModelVisual::Update(float dt) {
    m_model.Update(dt);
}

void cModelVisual::UpdateBounds() {
    const cModel* model = m_model.GetModel();
    // Without a model the box is reset, so the previous model's extent does not linger.
    m_localBox = model ? model->bounds : BoundingBox{};
}

void cModelVisual::SetModel(const std::string& name) {
    m_model.SetModel(ModelHolder(name));
    UpdateBounds();
}

void cModelVisual::SetAnimSpeed(const std::string& name, float seconds) {
    if (cAnimator* animator = Animator()) animator->SetSpeedByName(name, seconds);
}

void cModelVisual::SetTextureOffset(float u, float v) {
    m_model.SetTextureOffset(u, v);
}
