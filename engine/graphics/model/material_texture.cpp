/*
 * Binds a material texture to a device stage together with its scroll offset, or clears a stage
 * that has none. Both paths do nothing without a device.
 */
#include "graphics/model/material_texture.h"

#include "core/strings.h"
#include "graphics/graphics.h"
#include "graphics/math/matrix.h"

cMaterialTexture cMaterialTexture::Find(const std::string& name) {
    cMaterialTexture texture;
    texture.m_name = ToLower(name);
    return texture;
}

void cMaterialTexture::Apply(int stage, float offsetU, float offsetV) const {
    platform::RenderDevice* device = GraphicsDevice();
    if (device == nullptr) return;
    Matrix m = kIdentityMatrix;
    // The offset sits in the third row because two-component texture coordinates are extended with
    // a 1 in third place, giving u' = u + offsetU and v' = v + offsetV.
    m._31 = offsetU;
    m._32 = offsetV;
    device->SetTransform(platform::TransformType(int(platform::TransformType::Texture0) + stage),
                         &m._11);
    device->SetTexture(stage, m_texture);
}

void cMaterialTexture::ApplyNone(int stage) {
    platform::RenderDevice* device = GraphicsDevice();
    if (device == nullptr) return;
    // Stage 0 loses its texture but keeps its colour and alpha operations, so it still contributes
    // to the draw.
    if (stage == 0) {
        device->SetTexture(0, nullptr);
        return;
    }
    cGraphics* graphics = cGraphics::InstancePointer();
    // A stage that is not in use is left alone, which saves three device calls.
    if (graphics == nullptr || !graphics->IsStageInUse(stage)) return;
    device->SetTextureStageState(stage, platform::StageState::ColorOp, platform::kTopDisable);
    device->SetTextureStageState(stage, platform::StageState::AlphaOp, platform::kTopDisable);
    device->SetTexture(stage, nullptr);
}
