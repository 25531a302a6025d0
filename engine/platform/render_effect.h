// A shader effect of the render device: passes of GLSL vertex and fragment sources and the
// values of the named parameters the engine feeds. Made on any thread from its sources; the
// backend compiles it on the main thread when it is first begun. Parameter values are set and
// read on the main thread.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/render_resources.h"

namespace platform {

struct EffectPassSource {
    std::string vertex, fragment;
};

// The parameters, by the uniform names the sources declare.
enum class EffectParameter : uint8_t {
    Texture0,
    Texture1,
    Texture2,
    Texture3,
    TextureOffset0,
    TextureOffset1,
    TextureOffset2,
    TextureOffset3,
    Color,
    World,
    WorldViewProj,
    Count
};
constexpr int kEffectStages = 4;
constexpr int kEffectParameterCount = static_cast<int>(EffectParameter::Count);

const char* EffectParameterName(EffectParameter parameter);
constexpr EffectParameter EffectTexture(int stage) {
    return static_cast<EffectParameter>(static_cast<int>(EffectParameter::Texture0) + stage);
}
constexpr EffectParameter EffectTextureOffset(int stage) {
    return static_cast<EffectParameter>(static_cast<int>(EffectParameter::TextureOffset0) + stage);
}

class DeviceEffect {
public:
    explicit DeviceEffect(std::vector<EffectPassSource> passes);

    int PassCount() const { return static_cast<int>(m_passes.size()); }
    const EffectPassSource& Pass(int index) const { return m_passes[index]; }
    // Whether some pass names the parameter (a name no pass uses is not fed).
    bool Declares(EffectParameter parameter) const {
        return m_declared[static_cast<int>(parameter)];
    }

    // Stages 0..3; other stages are ignored. The effect does not keep its textures alive (their
    // owners do), so a render target it names can still go before a device reset.
    void SetTexture(int stage, const std::shared_ptr<DeviceTexture>& texture);
    std::shared_ptr<DeviceTexture> Texture(int stage) const { return m_textures[stage].lock(); }
    // The matrix parameters: texture offsets, world, world-view-projection (row-major).
    void SetMatrix(EffectParameter parameter, const float matrix[16]);
    const float* Matrix(EffectParameter parameter) const;
    void SetColor(const float argb[4]);
    const float* Color() const { return m_color.data(); }

    std::unique_ptr<BackendObject> backend;  // main thread only

private:
    std::vector<EffectPassSource> m_passes;
    std::array<bool, kEffectParameterCount> m_declared{};
    std::array<std::weak_ptr<DeviceTexture>, kEffectStages> m_textures;
    std::array<std::array<float, 16>, 6> m_matrices{};  // TextureOffset0..3, World, WorldViewProj
    std::array<float, 4> m_color{};
};

}  // namespace platform
