/*
 * Redirects drawing into a texture and then shows that texture on a model. The caller brackets the
 * subtree's drawing with BeginTarget and EndTarget, in that order; SetModel must have made the
 * target before.
 */
#include "scene/visuals/render_target_visual.h"

#include "graphics/graphics.h"
#include "scene/scene_object.h"

namespace {

constexpr uint32_t kOpaqueBlack = 0xFF000000u;
constexpr float kNearer = 100.0f;

}  // namespace

void cRenderTargetVisual::SetModel(const std::string& name) {
    cModelVisual::SetModel(name);
    std::vector<cMaterialController>& materials = Model().GetMaterials();
    if (materials.empty()) {
        m_target.reset();
        return;
    }
    // The new target replaces the old one on the material before the old one goes.
    std::unique_ptr<cTexture> target(cTexture::CreateScreenTarget());
    // The material gets a plain pointer; m_target keeps the ownership.
    materials[0].SetTexture(0, target.get());
    m_target = std::move(target);
}

void cRenderTargetVisual::BeginTarget() {
    cGraphics* graphics = cGraphics::InstancePointer();
    if (!m_target || !graphics) return;
    graphics->SetRenderTarget(m_target.get());
    m_depth.Apply();
    graphics->Clear(kOpaqueBlack);
}

void cRenderTargetVisual::EndTarget() {
    cGraphics* graphics = cGraphics::InstancePointer();
    if (!graphics) return;
    // The cast names the type of the null pointer, which selects the texture form of the call.
    graphics->SetRenderTarget(static_cast<cTexture*>(nullptr));
    RestoreDepthStencil();
    // A copy, so the shift below leaves the owner's transform alone.
    Matrix world = GetOwner()->GetTransform().GetWorld();
    world._43 -= kNearer;
    graphics->SetWorldMatrix(world);
    RenderModel();
}
