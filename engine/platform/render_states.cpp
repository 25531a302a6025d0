/*
 * Keeps the fixed-function state in plain arrays and turns it into change bits and a compact key.
 * Setters validate a value, store it and raise the dirty bits for what it touches; those that
 * affect the shader program also mark the cached key stale. Key() rebuilds it on the next request,
 * packing stage values with the widths in kStageBits, and PipelineKey::Stage unpacks them with the
 * same widths. The range checks are what keep each packed value inside its field.
 */
#include "platform/render_states.h"

#include <cstring>

#include "platform/platform_log.h"

namespace platform {
namespace {

// The widths add up to 20 bits, so a stage fits one word, with fields starting at bits 0, 3, 5, 7,
// 10, 12, 14 and 17. A value too wide for its field would spill into the next one, so a larger
// range in ValidStageValue needs a wider entry here.
constexpr int kStageBits[] = {3, 2, 2, 3, 2, 2, 3, 3};  // per StageState, in key order

// Zero is refused, so the word of an active stage is never zero, which ActiveStages relies on to
// find the end. The largest accepted value, 7, just fits three bits.
bool ValidOp(uint32_t op) {
    return op == kTopDisable || op == kTopSelectArg1 || op == kTopSelectArg2 ||
           op == kTopModulate || op == kTopModulate2x || op == kTopAdd;
}

bool ValidStageValue(StageState state, uint32_t value) {
    switch (state) {
        case StageState::ColorOp:
        case StageState::AlphaOp:
            return ValidOp(value);
        case StageState::TexCoordIndex:
            return value < kMaxStages;
        case StageState::TextureTransformFlags:
            return value <= kTtffCount4;
        default:
            return value <= kTaTFactor;
    }
}

// AlphaFunc tops out at 8, which fits the four bits the key gives it, and the clip mask at 15, one
// bit per plane. States without a case here take any value.
bool ValidRenderValue(RenderState state, uint32_t value) {
    switch (state) {
        case RenderState::ZFunc:
        case RenderState::AlphaFunc:
            return value >= kCmpNever && value <= kCmpAlways;
        case RenderState::SrcBlend:
        case RenderState::DestBlend:
            return value >= kBlendZero && value <= kBlendInvDestColor;
        case RenderState::CullMode:
            return value >= kCullNone && value <= kCullCcw;
        case RenderState::ClipPlaneEnable:
            return value < (1u << kMaxClipPlanes);
        default:
            return true;
    }
}

void Identity(std::array<float, 16>& m) {
    m.fill(0.0f);
    m[0] = m[5] = m[10] = m[15] = 1.0f;
}

}  // namespace

int FormatBits(SurfaceFormat format) {
    switch (format) {
        case SurfaceFormat::R8G8B8:
            return 24;
        case SurfaceFormat::A8R8G8B8:
        case SurfaceFormat::X8R8G8B8:
            return 32;
        case SurfaceFormat::R5G6B5:
        case SurfaceFormat::X1R5G5B5:
        case SurfaceFormat::A1R5G5B5:
        case SurfaceFormat::A4R4G4B4:
        case SurfaceFormat::X4R4G4B4:
            return 16;
        default:
            return 0;
    }
}

int PipelineKey::ActiveStages() const {
    // The bound keeps the last word, which holds the alpha test and clip bits, out of the count.
    int count = 0;
    while (count < kMaxStages && words[count] != 0) ++count;
    return count;
}

// Adds up the widths of the fields before the wanted one, then shifts and masks. For ColorArg2 the
// shift is 3 + 2 = 5 and the mask 3, so a word of 0x1934 gives 1, kTaCurrent. A stage past the
// active ones reads 0 for ColorOp too, not kTopDisable.
uint32_t PipelineKey::Stage(int stage, StageState state) const {
    int shift = 0;
    for (int i = 0; i < static_cast<int>(state); ++i) shift += kStageBits[i];
    return (words[stage] >> shift) & ((1u << kStageBits[static_cast<int>(state)]) - 1);
}

size_t PipelineKeyHash::operator()(const PipelineKey& key) const {
    size_t hash = 1469598103934665603ull;
    for (uint32_t word : key.words) hash = (hash ^ word) * 1099511628211ull;
    return hash;
}

RenderStateBlock::RenderStateBlock() {
    ResetToDefaults();
}

void RenderStateBlock::ResetToDefaults() {
    m_render.fill(0);
    // Writes past the setters, so no dirty bit or stale flag follows from it; both are set at the
    // end.
    auto set = [this](RenderState s, uint32_t v) { m_render[static_cast<int>(s)] = v; };
    set(RenderState::ZEnable, 1);
    set(RenderState::ZWriteEnable, 1);
    set(RenderState::ZFunc, kCmpLessEqual);
    set(RenderState::SrcBlend, kBlendOne);
    set(RenderState::DestBlend, kBlendZero);
    set(RenderState::CullMode, kCullCcw);
    set(RenderState::Lighting, 1);
    set(RenderState::TextureFactor, 0xffffffffu);
    set(RenderState::AlphaFunc, kCmpAlways);
    for (int stage = 0; stage < kMaxStages; ++stage) {
        auto& s = m_stage[stage];
        // Only stage 0 starts active; the disabled colour operation of stage 1 ends the pipeline
        // in Key().
        s[static_cast<int>(StageState::ColorOp)] = stage == 0 ? kTopModulate : kTopDisable;
        s[static_cast<int>(StageState::ColorArg1)] = kTaTexture;
        s[static_cast<int>(StageState::ColorArg2)] = kTaCurrent;
        s[static_cast<int>(StageState::AlphaOp)] = stage == 0 ? kTopSelectArg1 : kTopDisable;
        s[static_cast<int>(StageState::AlphaArg1)] = kTaTexture;
        s[static_cast<int>(StageState::AlphaArg2)] = kTaCurrent;
        s[static_cast<int>(StageState::TexCoordIndex)] = static_cast<uint32_t>(stage);
        s[static_cast<int>(StageState::TextureTransformFlags)] = kTtffDisable;
        auto& sampler = m_sampler[stage];
        sampler[static_cast<int>(SamplerState::MinFilter)] = kFilterPoint;
        sampler[static_cast<int>(SamplerState::MagFilter)] = kFilterPoint;
        sampler[static_cast<int>(SamplerState::MipFilter)] = kFilterNone;
        sampler[static_cast<int>(SamplerState::AddressU)] = kAddressWrap;
        sampler[static_cast<int>(SamplerState::AddressV)] = kAddressWrap;
    }
    for (auto& m : m_transform) Identity(m);
    for (auto& p : m_clip) p.fill(0.0f);
    m_keyStale = true;
    m_dirty = kDirtyAll;
}

bool RenderStateBlock::SetRenderState(RenderState state, uint32_t value) {
    if (state >= RenderState::Count || !ValidRenderValue(state, value)) {
        Log(LogLevel::Warning, "render state %d: value %u ignored", static_cast<int>(state), value);
        return false;
    }
    if (m_render[static_cast<int>(state)] == value) return true;
    m_render[static_cast<int>(state)] = value;
    switch (state) {
        case RenderState::TextureFactor:
            m_dirty |= kDirtyTextureFactor;
            break;
        // The key records only whether the mask is nonzero, so going from 1 to 3 rebuilds an equal
        // key; the clip plane bit is what reports the new mask.
        case RenderState::ClipPlaneEnable:
            m_keyStale = true;
            m_dirty |= kDirtyClipPlanes | kDirtyKey;
            break;
        case RenderState::AlphaTestEnable:
        case RenderState::AlphaFunc:
            m_keyStale = true;
            m_dirty |= kDirtyKey;
            break;
        default:
            m_dirty |= kDirtyFixedStates;
            break;
    }
    return true;
}

bool RenderStateBlock::SetStageState(int stage, StageState state, uint32_t value) {
    if (stage < 0 || stage >= kMaxStages || state >= StageState::Count ||
        !ValidStageValue(state, value)) {
        Log(LogLevel::Warning, "stage %d state %d: value %u ignored", stage,
            static_cast<int>(state), value);
        return false;
    }
    if (m_stage[stage][static_cast<int>(state)] == value) return true;
    m_stage[stage][static_cast<int>(state)] = value;
    m_keyStale = true;
    m_dirty |= kDirtyKey;
    return true;
}

bool RenderStateBlock::SetSamplerState(int sampler, SamplerState state, uint32_t value) {
    // Relies on the three filters coming before the address modes in SamplerState. Zero is a legal
    // filter but not a legal address mode; a state past the end is tested as an address here and
    // turned down by the check below.
    const bool filter = state <= SamplerState::MipFilter;
    const bool valid =
        filter ? value <= kFilterLinear : value >= kAddressWrap && value <= kAddressClamp;
    if (sampler < 0 || sampler >= kMaxStages || state >= SamplerState::Count || !valid) {
        Log(LogLevel::Warning, "sampler %d state %d: value %u ignored", sampler,
            static_cast<int>(state), value);
        return false;
    }
    if (m_sampler[sampler][static_cast<int>(state)] == value) return true;
    m_sampler[sampler][static_cast<int>(state)] = value;
    m_dirty |= kDirtySamplers;
    return true;
}

bool RenderStateBlock::SetTransform(TransformType type, const float matrix[16]) {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= kTransformCount || matrix == nullptr) {
        Log(LogLevel::Warning, "transform %d ignored", index);
        return false;
    }
    // Textures set their matrix with every draw, most often the one they set before.
    if (std::memcmp(m_transform[index].data(), matrix, sizeof(float) * 16) == 0) return true;
    std::memcpy(m_transform[index].data(), matrix, sizeof(float) * 16);
    // World has a bit of its own and the texture matrices are the indices from 3 up, which leaves
    // view and projection for the last branch.
    if (type == TransformType::World) {
        m_dirty |= kDirtyWorld;
    } else if (index >= static_cast<int>(TransformType::Texture0)) {
        m_dirty |= kDirtyTextureMatrices;
    } else {
        m_dirty |= kDirtyTransforms;
    }
    return true;
}

bool RenderStateBlock::SetClipPlane(int index, const float plane[4]) {
    if (index < 0 || index >= kMaxClipPlanes || plane == nullptr) {
        Log(LogLevel::Warning, "clip plane %d ignored", index);
        return false;
    }
    std::memcpy(m_clip[index].data(), plane, sizeof(float) * 4);
    m_dirty |= kDirtyClipPlanes;
    return true;
}

uint32_t RenderStateBlock::Get(int stage, StageState state) const {
    if (stage < 0 || stage >= kMaxStages) return 0;
    return m_stage[stage][static_cast<int>(state)];
}

uint32_t RenderStateBlock::Get(int sampler, SamplerState state) const {
    if (sampler < 0 || sampler >= kMaxStages) return 0;
    return m_sampler[sampler][static_cast<int>(state)];
}

// The pointer leads into the block itself, so it shows later SetTransform calls and is valid only
// as long as the block.
const float* RenderStateBlock::Transform(TransformType type) const {
    const int index = static_cast<int>(type);
    return index >= 0 && index < kTransformCount ? m_transform[index].data() : nullptr;
}

const float* RenderStateBlock::ClipPlane(int index) const {
    return index >= 0 && index < kMaxClipPlanes ? m_clip[index].data() : nullptr;
}

// Rebuilds the cached key only when a setter or a reset has marked it stale, which is why the
// cache is mutable. The reference is to that one object: a later call may change what it reads, so
// copy the key to keep it.
const PipelineKey& RenderStateBlock::Key() const {
    if (!m_keyStale) return m_key;
    m_key = PipelineKey{};
    for (int stage = 0; stage < kMaxStages; ++stage) {
        const auto& s = m_stage[stage];
        // Later stages keep the zeros of the fresh key whatever values they hold, so leftovers
        // there cannot split equal pipelines into different keys.
        if (s[static_cast<int>(StageState::ColorOp)] == kTopDisable) break;
        uint32_t word = 0;
        int shift = 0;
        for (int i = 0; i < static_cast<int>(StageState::Count); ++i) {
            // The default stage 0 packs as 4 + (2 << 3) + (1 << 5) + (2 << 7) + (2 << 10) + (1 <<
            // 12) = 6452, or 0x1934.
            word |= s[i] << shift;
            shift += kStageBits[i];
        }
        m_key.words[stage] = word;
    }
    if (Get(RenderState::AlphaTestEnable) != 0) {
        // The function goes in only while the test is on, so changing it with the test off leaves
        // the key equal. kCmpGreater gives 1 | (5 << 1) = 11.
        m_key.words[kMaxStages] = 1u | (Get(RenderState::AlphaFunc) << 1);
    }
    // Bit 5 lies just above the function's field, whose largest content is 8 << 1 = 16.
    if (Get(RenderState::ClipPlaneEnable) != 0) m_key.words[kMaxStages] |= 0x20u;
    m_keyStale = false;
    return m_key;
}

}  // namespace platform
