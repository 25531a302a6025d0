// The device's whole fixed-function state, kept apart from any backend: render, stage and sampler
// states with their classic defaults, transforms, clip planes, and the pipeline key that names
// the shader program one combination of stage states needs. Main thread only.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/render_types.h"

namespace platform {

constexpr int kTransformCount = 3 + kMaxStages;

constexpr TransformType TextureTransform(int stage) {
    return static_cast<TransformType>(static_cast<int>(TransformType::Texture0) + stage);
}

// Only what changes the generated program: per active stage its operations, arguments, texture
// set and transform flag, the alpha test and whether clip planes are on. Stages after the first disabled colour operation
// are zero, so equal pipelines get equal keys.
struct PipelineKey {
    std::array<uint32_t, kMaxStages + 1> words{};
    bool operator==(const PipelineKey&) const = default;

    int ActiveStages() const;
    uint32_t Stage(int stage, StageState state) const;
    bool AlphaTest() const { return (words[kMaxStages] & 1) != 0; }
    uint32_t AlphaFunc() const { return (words[kMaxStages] >> 1) & 0xf; }
    // Whether any clip plane is enabled: without one the program computes no clip distances.
    bool Clips() const { return (words[kMaxStages] & 0x20) != 0; }
};

struct PipelineKeyHash {
    size_t operator()(const PipelineKey& key) const;
};

// What changed since the backend last looked; it clears the bits it has applied. Setting a
// state to the value it holds changes nothing, so callers may set states on every draw.
enum : uint32_t {
    kDirtyKey = 1,
    kDirtyTransforms = 2,  // view and projection
    kDirtyTextureFactor = 4,
    kDirtyClipPlanes = 8,
    kDirtyFixedStates = 16,  // depth, blend, cull
    kDirtySamplers = 32,
    kDirtyWorld = 64,
    kDirtyTextureMatrices = 128,
    kDirtyAll = 255,
};

class RenderStateBlock {
public:
    RenderStateBlock();

    // Every state back to its default, as after a device reset.
    void ResetToDefaults();

    // Setters check stage indices and values: a bad one is logged and ignored (false).
    bool SetRenderState(RenderState state, uint32_t value);
    bool SetStageState(int stage, StageState state, uint32_t value);
    bool SetSamplerState(int sampler, SamplerState state, uint32_t value);
    bool SetTransform(TransformType type, const float matrix[16]);
    bool SetClipPlane(int index, const float plane[4]);

    uint32_t Get(RenderState state) const { return m_render[static_cast<int>(state)]; }
    uint32_t Get(int stage, StageState state) const;
    uint32_t Get(int sampler, SamplerState state) const;
    const float* Transform(TransformType type) const;
    const float* ClipPlane(int index) const;

    const PipelineKey& Key() const;

    uint32_t Dirty() const { return m_dirty; }
    void ClearDirty(uint32_t bits) { m_dirty &= ~bits; }
    void MarkDirty(uint32_t bits) { m_dirty |= bits; }

private:
    std::array<uint32_t, static_cast<int>(RenderState::Count)> m_render{};
    std::array<std::array<uint32_t, static_cast<int>(StageState::Count)>, kMaxStages> m_stage{};
    std::array<std::array<uint32_t, static_cast<int>(SamplerState::Count)>, kMaxStages> m_sampler{};
    std::array<std::array<float, 16>, kTransformCount> m_transform{};
    std::array<std::array<float, 4>, kMaxClipPlanes> m_clip{};
    mutable PipelineKey m_key;
    mutable bool m_keyStale = true;
    uint32_t m_dirty = kDirtyAll;
};

}  // namespace platform
