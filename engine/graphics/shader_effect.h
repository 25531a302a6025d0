// A shader effect: the device effect a "shader" resource was made from, fed through the
// engine's fixed parameter names, and the pass loop of one draw. Copies share the device
// effect, so values set through one copy are seen by the next draw through another. An
// effect that did not parse or compile draws nothing and fails nothing.
#pragma once

#include <memory>
#include <span>

#include "graphics/graphics_object.h"
#include "graphics/math/color.h"
#include "graphics/math/matrix.h"
#include "platform/render_effect.h"

class cTexture;

class cShaderEffect : public cDirectXGraphicsObject {
public:
    // Parses an effect file (the reason is logged when it cannot be used).
    explicit cShaderEffect(std::span<const uint8_t> effectFile);
    cShaderEffect(const cShaderEffect& other);
    cShaderEffect& operator=(const cShaderEffect& other);

    // One draw per true: the first call begins the effect and samples the current world and
    // world-view-projection matrices; the call after the last pass ends it and gives false.
    bool NextPass();
    void SetColor(const Color& color);
    // Stages 0..3: the texture (none for null) and, when there is one, its texture matrix.
    void SetStageTexture(int stage, const cTexture* texture);
    void SetStageTexture(int stage, const cTexture* texture, const Matrix& textureMatrix);

    // Whether the effect names the parameter; a parameter it does not name is not fed.
    bool HasParameter(platform::EffectParameter parameter) const;
    bool IsUsable() const { return m_effect != nullptr; }
    const std::shared_ptr<platform::DeviceEffect>& GetDeviceEffect() const { return m_effect; }

private:
    std::shared_ptr<platform::DeviceEffect> m_effect;
    int m_passCount = 0;
    int m_passIndex = 0;
};
