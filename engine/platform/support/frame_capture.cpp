/*
 * Turns the draw calls a device reports into self-contained records of vertices, matrices and
 * fixed states. CaptureFrame sets the capture as the device's observer, runs the frame and then
 * takes the pixels; meanwhile OnDraw either appends one record or gives a reason to Refuse and
 * drops the draw. Textures are numbered as they are first met, with m_sources and m_textures
 * growing in step, and their pixels are copied once, after the frame.
 */
#include "platform/support/frame_capture.h"

#include <algorithm>
#include <cstring>

#include "platform/gl/gl_state_cache.h"
#include "platform/support/gl_support.h"
#include "platform/vertex_format.h"

namespace platform {
namespace {

// The arguments a stage combination reads, as a set.
enum : int { kTexel = 1, kDiffuse = 2, kFactor = 4, kNotDrawable = -1 };

int ArgumentOf(uint32_t argument) {
    switch (argument) {
        case kTaTexture:
            return kTexel;
        case kTaTFactor:
            return kFactor;
        default:
            return kDiffuse;  // the diffuse colour, and at the first stage the current one
    }
}

// Gives the set of arguments one channel multiplies together: texture modulated by diffuse is 1 |
// 2 = 3. An argument modulated by itself is not drawable, because a set cannot say that it counts
// twice.
int CombinationOf(uint32_t op, uint32_t first, uint32_t second) {
    switch (op) {
        case kTopSelectArg1:
            return ArgumentOf(first);
        case kTopSelectArg2:
            return ArgumentOf(second);
        case kTopModulate:
            return ArgumentOf(first) == ArgumentOf(second) ? kNotDrawable
                                                           : ArgumentOf(first) | ArgumentOf(second);
        case kTopDisable:
            return kDiffuse;
        default:
            return kNotDrawable;
    }
}

// A later stage changes nothing when each channel is either disabled or selects the current
// colour, which is the result of the stage before it.
bool StagePassesThrough(const RenderStateBlock& states, int stage) {
    const uint32_t colour = states.Get(stage, StageState::ColorOp);
    const uint32_t alpha = states.Get(stage, StageState::AlphaOp);
    const bool colourKept =
        colour == kTopDisable ||
        (colour == kTopSelectArg1 && states.Get(stage, StageState::ColorArg1) == kTaCurrent);
    const bool alphaKept =
        alpha == kTopDisable ||
        (alpha == kTopSelectArg1 && states.Get(stage, StageState::AlphaArg1) == kTaCurrent);
    return colourKept && alphaKept;
}

}  // namespace

void FrameCapture::Refuse(const std::string& reason) {
    // Many draws of a frame can fail for the same reason; the search lets it in only once.
    if (std::find(m_unsupported.begin(), m_unsupported.end(), reason) == m_unsupported.end()) {
        m_unsupported.push_back(reason);
    }
}

size_t FrameCapture::Triangles() const {
    size_t triangles = 0;
    for (const CapturedDraw& draw : m_draws) {
        // An indexed draw counts by its indices, since triangles share vertices: 24 vertices with
        // 36 indices are 12 triangles.
        triangles += (draw.indices.empty() ? draw.vertices.size() : draw.indices.size()) / 3;
    }
    return triangles;
}

void FrameCapture::OnDraw(const DrawCall& call) {
    const RenderStateBlock& states = call.states;
    // All refusals come before the record is begun, so a refused draw leaves neither a partial
    // record nor a texture entry behind.
    if (call.effect) return Refuse("an effect draws");
    if (!call.intoBackBuffer) return Refuse("a draw into a texture");
    if (states.Get(RenderState::ClipPlaneEnable) != 0) return Refuse("clip planes");
    const int stages = states.Key().ActiveStages();
    for (int stage = 1; stage < stages; ++stage) {
        if (!StagePassesThrough(states, stage)) return Refuse("a second texture stage");
    }
    // With no active stage, both channels stay the plain diffuse colour.
    int colour = kDiffuse, alpha = kDiffuse;
    if (stages > 0) {
        colour =
            CombinationOf(states.Get(0, StageState::ColorOp), states.Get(0, StageState::ColorArg1),
                          states.Get(0, StageState::ColorArg2));
        alpha =
            CombinationOf(states.Get(0, StageState::AlphaOp), states.Get(0, StageState::AlphaArg1),
                          states.Get(0, StageState::AlphaArg2));
    }
    // kNotDrawable is -1, which has every bit set, so it must be caught before the bit tests below
    // would read it as all three arguments.
    if (colour == kNotDrawable || alpha == kNotDrawable) {
        return Refuse("a stage operation other than selecting or modulating");
    }
    const VertexLayout layout = MakeVertexLayout(call.fvf);
    if (layout.positionFloats != 3) return Refuse("pre-transformed vertices");
    if ((colour | alpha) & kTexel) {
        const auto& texture = call.textures[0];
        if (texture && texture->IsRenderTarget()) return Refuse("a texture drawn into");
    }

    CapturedDraw draw;
    // The vertex range the draw reads.
    uint32_t firstVertex = call.first, vertexCount = call.count;
    if (call.indices) {
        const auto* indices = reinterpret_cast<const uint16_t*>(call.indices->Shadow().Data());
        const auto [low, high] =
            std::minmax_element(indices + call.first, indices + call.first + call.count);
        // Only the span from the lowest to the highest index is copied, and the indices are
        // rebased onto it. With a base vertex of 100 and indices 5, 7, 6, firstVertex is 105,
        // vertexCount is 3 and the stored indices are 0, 2, 1.
        firstVertex = uint32_t(call.baseVertex) + *low;
        vertexCount = uint32_t(*high - *low) + 1;
        for (uint32_t i = 0; i < call.count; ++i) {
            draw.indices.push_back(uint16_t(indices[call.first + i] - *low));
        }
    }
    const uint8_t* bytes = call.stream.Shadow().Data() + call.streamOffset;
    const uint32_t set = states.Get(0, StageState::TexCoordIndex) & 7;
    // Marks the bytes of the diffuse that a channel reads; the others become 0xff, which
    // multiplies by 1. With colour from the texture and alpha from the diffuse, keep is
    // 0xff000000, and 0x80402010 is stored as 0x80ffffff.
    const uint32_t keep =
        ((colour & kDiffuse) ? 0x00ffffffu : 0u) | ((alpha & kDiffuse) ? 0xff000000u : 0u);
    for (uint32_t v = firstVertex; v < firstVertex + vertexCount; ++v) {
        const uint8_t* vertex = bytes + size_t(v) * call.streamStride;
        CapturedVertex out{};
        std::memcpy(&out.x, vertex + layout.position, 3 * sizeof(float));
        // A vertex format without a diffuse counts as opaque white.
        uint32_t diffuse = 0xffffffffu;
        if (layout.diffuse >= 0) std::memcpy(&diffuse, vertex + layout.diffuse, 4);
        out.argb = (diffuse & keep) | ~keep;
        // The eight bytes fill u and v together; a vertex without the chosen set keeps 0, 0.
        if (int(set) < layout.texCount) std::memcpy(&out.u, vertex + layout.texCoord[set], 8);
        draw.vertices.push_back(out);
    }

    float viewProjection[16];
    // The device's own products, so both sides place every vertex on the same bits.
    gl::MultiplyMatrices(states.Transform(TransformType::View),
                         states.Transform(TransformType::Projection), viewProjection);
    gl::MultiplyMatrices(states.Transform(TransformType::World), viewProjection, draw.wvp.data());
    static constexpr float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // While the transform is disabled, the state block's texture matrix takes no part in the draw,
    // so the identity is stored in its place.
    const bool transformed = states.Get(0, StageState::TextureTransformFlags) != kTtffDisable;
    std::copy_n(transformed ? states.Transform(TextureTransform(0)) : kIdentity, 16,
                draw.textureMatrix.begin());
    if ((colour | alpha) & kTexel) draw.texture = TextureIndex(call.textures[0]);
    float factor[4];
    gl::ArgbToFloats(states.Get(RenderState::TextureFactor), factor);
    // Red, green and blue follow the colour combination, the fourth channel the alpha one. Texture
    // times factor for colour with diffuse alpha gives a textureMask of 1, 1, 1, 0 and a factor
    // whose alpha is 1.
    for (int channel = 0; channel < 4; ++channel) {
        const int uses = channel < 3 ? colour : alpha;
        draw.factor[channel] = (uses & kFactor) ? factor[channel] : 1.0f;
        draw.textureMask[channel] = (uses & kTexel) ? 1.0f : 0.0f;
    }
    draw.blend = states.Get(RenderState::AlphaBlendEnable) != 0;
    draw.srcBlend = states.Get(RenderState::SrcBlend);
    draw.dstBlend = states.Get(RenderState::DestBlend);
    // Without a depth surface there is nothing to test against, and OpenGL writes no depth while
    // the test is off, so depthWrite follows depthTest.
    draw.depthTest = call.hasDepthSurface && states.Get(RenderState::ZEnable) != 0;
    draw.depthWrite = draw.depthTest && states.Get(RenderState::ZWriteEnable) != 0;
    draw.depthFunc = states.Get(RenderState::ZFunc);
    draw.cull = states.Get(RenderState::CullMode);
    draw.alphaTest = states.Get(RenderState::AlphaTestEnable) != 0;
    draw.alphaFunc = states.Get(RenderState::AlphaFunc);
    draw.alphaRef = states.Get(RenderState::AlphaRef) & 0xff;
    draw.minFilter = states.Get(0, SamplerState::MinFilter);
    draw.magFilter = states.Get(0, SamplerState::MagFilter);
    draw.addressU = states.Get(0, SamplerState::AddressU);
    draw.addressV = states.Get(0, SamplerState::AddressV);
    draw.viewport = call.viewport;
    m_draws.push_back(std::move(draw));
}

// Textures are matched by identity, not by content. The shared pointer kept in m_sources holds the
// texture alive until its pixels are taken, even if the frame lets it go. No texture gives -1.
int FrameCapture::TextureIndex(const std::shared_ptr<DeviceTexture>& texture) {
    if (!texture) return -1;
    const auto known = std::find(m_sources.begin(), m_sources.end(), texture);
    if (known != m_sources.end()) return static_cast<int>(known - m_sources.begin());
    m_sources.push_back(texture);
    const SurfaceDesc& desc = texture->Desc();
    // The pixels stay empty here; TakePixels fills them by the same index.
    m_textures.push_back({desc.width,
                          desc.height,
                          desc.format == SurfaceFormat::A8R8G8B8,
                          texture->IsPicture(),
                          {}});
    return static_cast<int>(m_textures.size()) - 1;
}

void FrameCapture::TakePixels(RenderDevice& device) {
    for (size_t i = 0; i < m_sources.size(); ++i) {
        const DeviceTexture& source = *m_sources[i];
        CapturedTexture& copy = m_textures[i];
        const CpuShadow& shadow = source.Shadow();
        if (shadow.Size() > 0) {
            copy.bgra.assign(shadow.Data(), shadow.Data() + shadow.Size());
        } else if (!gl::ReadTexturePixels(device, source, copy.bgra)) {
            // The entry stays, so the draws' texture indices remain valid; the reason tells that
            // its pixels are missing.
            Refuse("a texture whose pixels cannot be read");
        }
    }
    // From here on the two lists no longer match by index, so one FrameCapture serves one captured
    // frame.
    m_sources.clear();
}

bool CaptureFrame(RenderDevice& device, FrameCapture& capture, const std::function<void()>& frame) {
    auto* observed = dynamic_cast<RenderDeviceBase*>(&device);
    // On this path the frame is not run at all.
    if (observed == nullptr) return false;
    observed->SetDrawObserver(&capture);
    frame();
    // The observer is detached before the pixels are read, so nothing done for the reading can be
    // recorded as a draw of the frame.
    observed->SetDrawObserver(nullptr);
    capture.TakePixels(device);
    return true;
}

}  // namespace platform
