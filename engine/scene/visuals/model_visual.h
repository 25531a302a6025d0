// Shows a model instance with its animator: geometry, buttons, checkboxes, sliders, flashes and
// the game's own model objects draw through it. Animation commands go to the animator's track
// 0; without a model (or an animator) they do nothing and the queries answer 0 or false.
#pragma once

#include "graphics/model/model_controller.h"
#include "scene/object_visual.h"

class cModelVisual : public cObjectVisual {
public:
    using cObjectVisual::cObjectVisual;

    float AnimLength() const override;
    float AnimTime() const override;
    void Play(const std::string& name) override;
    void SetLoop(const std::string& name, bool loop) override;
    void SetTime(float seconds) override;
    void Seek(float fraction) override;
    void Stop() override;
    bool IsPlaying() const override;
    bool IsPlaying(const std::string& name) const override;
    bool IsCurrent(const std::string& name) const override;
    const std::string& CurrentName() const override;
    bool IsLooping() const override;

    // The cheap box first, then the triangles.
    bool HitTest(const Ray& localRay) const override;
    const cModelController* GetModelController() const override { return &m_model; }
    cModelController* GetModelController() override { return &m_model; }

    void Draw() override;
    void Update(float dt) override;
    void UpdateBounds() override;
    // An unknown name leaves the visual empty.
    void SetModel(const std::string& name) override;
    void SetAnimSpeed(const std::string& name, float seconds) override;
    void SetTextureOffset(float u, float v) override;

protected:
    cAnimator* Animator() const { return m_model.GetAnimator(); }
    cModelController& Model() { return m_model; }
    // Draws the instance with the owner's world colour; the caller has set the world matrix.
    void RenderModel();

private:
    cModelController m_model;
};
