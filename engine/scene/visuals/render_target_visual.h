// Shows what its owner's subtree drew into a screen-sized texture on the surface of a model
// (a page, say). Between BeginTarget and EndTarget everything draws into the texture; EndTarget
// goes back to the screen and draws the model 100 units nearer with the captured picture. Its
// own Draw draws nothing. The depth surface it draws with follows the device's across resets,
// so it always matches the target's size.
#pragma once

#include <memory>

#include "graphics/stencil_buffer.h"
#include "graphics/texture.h"
#include "scene/visuals/model_visual.h"

class cRenderTargetVisual : public cModelVisual {
public:
    using cModelVisual::cModelVisual;

    void Seek(float) override {}
    bool IsCurrent(const std::string&) const override { return false; }
    const std::string& CurrentName() const override { return cObjectVisual::CurrentName(); }
    // The box only.
    bool HitTest(const Ray& localRay) const override { return cObjectVisual::HitTest(localRay); }
    const cModelController* GetModelController() const override { return nullptr; }
    cModelController* GetModelController() override { return nullptr; }
    void Draw() override {}

    // Builds the model and then a new target, which becomes the texture of the first
    // material's stage 0. Without a model there is no target.
    void SetModel(const std::string& name) override;

    // Nothing without a target.
    void BeginTarget();
    void EndTarget();

    cTexture* GetTarget() const { return m_target.get(); }

private:
    std::unique_ptr<cTexture> m_target;
    cStencilBuffer m_depth;
};
