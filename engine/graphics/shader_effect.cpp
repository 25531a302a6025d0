/*
 * Wraps one shared device effect and runs its passes as a loop: the caller repeats NextPass and
 * draws once for each true. The constructor parses the bytes into passes and hands them to the
 * device; a failure there leaves m_effect null, which the other methods check before using it.
 * Colours and stage textures are set on the shared device effect, while the pass counters belong
 * to each copy.
 */
#include "graphics/shader_effect.h"

#include <string>
#include <vector>

#include "core/log.h"
#include "graphics/effect_file.h"
#include "graphics/graphics.h"
#include "graphics/texture.h"
#include "platform/render_device.h"

using platform::EffectParameter;

cShaderEffect::cShaderEffect(std::span<const uint8_t> effectFile) {
    std::vector<platform::EffectPassSource> passes;
    std::string error;
    if (!ParseEffectFile(effectFile, passes, error)) {
        LOG_ERROR("%s\n", error.c_str());
        return;
    }
    platform::RenderDevice* device = GraphicsDevice();
    if (device == nullptr) {
        LOG_ERROR("effect made without a device\n");
        return;
    }
    m_effect = device->CreateEffect(std::move(passes));
}

cShaderEffect::cShaderEffect(const cShaderEffect& other)
    : cDirectXGraphicsObject(other), m_effect(other.m_effect) {}

// The counters restart because they counted passes of the effect just replaced.
cShaderEffect& cShaderEffect::operator=(const cShaderEffect& other) {
    m_effect = other.m_effect;
    m_passCount = 0;
    m_passIndex = 0;
    return *this;
}

bool cShaderEffect::HasParameter(EffectParameter parameter) const {
    return m_effect && m_effect->Declares(parameter);
}

// Run this until it gives false: only the failing BeginEffectPass reaches EndEffect and clears
// m_passCount. With two passes the calls give true, true, false, and a fourth begins the effect
// anew.
bool cShaderEffect::NextPass() {
    platform::RenderDevice* device = GraphicsDevice();
    cGraphics* graphics = cGraphics::InstancePointer();
    if (!m_effect || device == nullptr || graphics == nullptr) return false;
    if (m_passCount == 0) {
        m_passCount = device->BeginEffect(m_effect);
        if (m_passCount == 0) return false;
        m_effect->SetMatrix(EffectParameter::World, &graphics->GetWorldMatrix()._11);
        m_effect->SetMatrix(EffectParameter::WorldViewProj,
                            &graphics->GetWorldViewProjectionMatrix()._11);
        m_passIndex = 0;
    }
    if (!device->BeginEffectPass(m_passIndex)) {
        device->EndEffect();
        m_passCount = 0;
        m_passIndex = 0;
        return false;
    }
    ++m_passIndex;
    return true;
}

void cShaderEffect::SetColor(const Color& color) {
    if (!HasParameter(EffectParameter::Color)) return;
    // Alpha goes first, so opaque red is sent as {1, 1, 0, 0}.
    const float argb[4] = {color.a, color.r, color.g, color.b};
    m_effect->SetColor(argb);
}

void cShaderEffect::SetStageTexture(int stage, const cTexture* texture) {
    SetStageTexture(stage, texture, texture ? texture->GetMatrix() : kIdentityMatrix);
}

void cShaderEffect::SetStageTexture(int stage, const cTexture* texture,
                                    const Matrix& textureMatrix) {
    // The range check must precede EffectTextureOffset(stage). A null texture clears the stage but
    // leaves its earlier matrix.
    if (!m_effect || stage < 0 || stage >= platform::kEffectStages) return;
    m_effect->SetTexture(stage, texture ? texture->GetDeviceTexture() : nullptr);
    if (texture && HasParameter(platform::EffectTextureOffset(stage))) {
        m_effect->SetMatrix(platform::EffectTextureOffset(stage), &textureMatrix._11);
    }
}
