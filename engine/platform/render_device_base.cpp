/*
 * Holds the state that draws depend on, creates resources backed by CPU data and checks draws
 * against what is bound. Setters record state without drawing; a backend calls ValidateDraw or
 * ValidateIndexedDraw, then Observe, which hands the recorded state to the observer. Default-pool
 * resources are also remembered as weak references, so Reset can count those still held elsewhere
 * and refuse to go on. Effects run through BeginEffect, BeginEffectPass and EndEffect in that
 * order.
 */
#include "platform/render_device_base.h"

#include <algorithm>
#include <utility>

#include "platform/platform_log.h"

namespace platform {

RenderDeviceBase::RenderDeviceBase(const PresentParams& params) : m_params(params) {
    MakeOwnSurfaces();
}

// Reads m_params, so the new parameters must be stored before the call, as the constructor and
// Reset both do. These surfaces bypass Track and so do not count as live resources in a reset.
void RenderDeviceBase::MakeOwnSurfaces() {
    SurfaceDesc color;
    color.format = m_params.backBufferFormat == SurfaceFormat::Unknown ? SurfaceFormat::X8R8G8B8
                                                                       : m_params.backBufferFormat;
    color.usage = kUsageRenderTarget;
    color.width = m_params.width;
    color.height = m_params.height;
    m_backBuffer = std::make_shared<DeviceSurface>(SurfaceKind::BackBuffer, color);
    // Copying the color description gives the depth surface the same size as the back buffer.
    SurfaceDesc depth = color;
    depth.format = m_params.depthStencilFormat;
    depth.usage = kUsageDepthStencil;
    m_ownDepth = m_params.autoDepthStencil
                     ? std::make_shared<DeviceSurface>(SurfaceKind::DepthStencil, depth)
                     : nullptr;
    m_renderTarget = m_backBuffer;
    m_depthStencil = m_ownDepth;
    m_viewport = FullViewport(color);
}

// Negative sizes become 0; a plain cast would turn -1 into 4294967295.
Viewport RenderDeviceBase::FullViewport(const SurfaceDesc& desc) const {
    Viewport viewport;
    viewport.width = static_cast<uint32_t>(std::max(desc.width, 0));
    viewport.height = static_cast<uint32_t>(std::max(desc.height, 0));
    return viewport;
}

// Works in a fixed order: drop the bindings, count what is still alive, then rebuild. Counting
// first would include resources that only the device itself holds.
RenderResult RenderDeviceBase::Reset(const PresentParams& params) {
    if (params.width <= 0 || params.height <= 0) return RenderResult::InvalidCall;
    // The device's own bindings do not keep a resource from being released.
    for (auto& texture : m_textures) texture.reset();
    m_stream.reset();
    m_indices.reset();
    // A texture-level surface owns its texture, so leaving one bound as the target would keep that
    // texture alive and fail the count below.
    m_renderTarget = m_backBuffer;
    m_depthStencil = m_ownDepth;
    ForgetEffect();
    // A refusal here leaves the states, vertex format, parameters and own surfaces as they were,
    // but the bindings released above stay released.
    const int live = LiveDefaultPoolResources();
    if (live > 0) {
        Log(LogLevel::Error, "device reset with %d default-pool resources alive", live);
        return RenderResult::InvalidCall;
    }
    m_states.ResetToDefaults();
    m_fvf = 0;
    m_params = params;
    MakeOwnSurfaces();
    const RenderResult result = ResetBackend(params);
    // Any backend failure is stored as DeviceNotReset, so IsLost holds afterwards, while the
    // caller still gets the exact result.
    m_status = result == RenderResult::Ok ? RenderResult::Ok : RenderResult::DeviceNotReset;
    return result;
}

// Holds weak references only, so tracking never prolongs a resource's life. The mutex is needed
// because builder threads may create resources at the same time.
void RenderDeviceBase::Track(std::weak_ptr<void> resource, Pool pool) {
    if (pool != Pool::Default) return;
    std::lock_guard<std::mutex> guard(m_trackMutex);
    // Pruning on each insertion keeps the list from growing with resources long gone.
    std::erase_if(m_defaultPool, [](const std::weak_ptr<void>& r) { return r.expired(); });
    m_defaultPool.push_back(std::move(resource));
}

int RenderDeviceBase::LiveDefaultPoolResources() {
    std::lock_guard<std::mutex> guard(m_trackMutex);
    std::erase_if(m_defaultPool, [](const std::weak_ptr<void>& r) { return r.expired(); });
    return static_cast<int>(m_defaultPool.size());
}

std::shared_ptr<DeviceBuffer> RenderDeviceBase::CreateVertexBuffer(uint32_t bytes, uint32_t usage,
                                                                   uint32_t fvf, Pool pool) {
    // A buffer of no bytes could never be locked, since CpuShadow refuses every offset in an empty
    // copy.
    if (bytes == 0) return nullptr;
    auto buffer = std::make_shared<DeviceBuffer>(BufferKind::Vertex, bytes, usage, fvf, pool);
    Track(buffer, pool);
    return buffer;
}

std::shared_ptr<DeviceBuffer> RenderDeviceBase::CreateIndexBuffer(uint32_t bytes, uint32_t usage,
                                                                  Pool pool) {
    if (bytes == 0) return nullptr;
    auto buffer = std::make_shared<DeviceBuffer>(BufferKind::Index, bytes, usage, 0, pool);
    Track(buffer, pool);
    return buffer;
}

std::shared_ptr<DeviceTexture> RenderDeviceBase::CreateTexture(int width, int height,
                                                               uint32_t usage, SurfaceFormat format,
                                                               Pool pool) {
    // The width limit applies to both sides: with the base Caps, 8192 x 8192 passes and 8193 x 1
    // gives null.
    const int limit = Caps().maxTextureWidth;
    if (width <= 0 || height <= 0 || width > limit || height > limit) return nullptr;
    // Render targets must be in the default pool, where Track records them and a reset insists on
    // their release.
    if ((usage & kUsageRenderTarget) && pool != Pool::Default) return nullptr;
    auto texture = std::make_shared<DeviceTexture>(width, height, format, usage, pool);
    Track(texture, pool);
    return texture;
}

std::shared_ptr<DeviceTexture> RenderDeviceBase::CreateTextureWithPixels(
    int width, int height, SurfaceFormat format, Pool pool, std::vector<uint8_t> pixels) {
    const int limit = Caps().maxTextureWidth;
    if (width <= 0 || height <= 0 || width > limit || height > limit) return nullptr;
    // Four bytes per pixel with no row padding: 256 x 128 needs exactly 131072 bytes. The cast
    // makes the product a size_t rather than an int.
    if (pixels.size() != static_cast<size_t>(width) * height * 4) return nullptr;
    auto texture = std::make_shared<DeviceTexture>(width, height, format, pool, std::move(pixels));
    Track(texture, pool);
    return texture;
}

// Accepts D24S8 only. The surface is always tracked as a default-pool resource, so its holders
// must let go of it before a reset.
std::shared_ptr<DeviceSurface> RenderDeviceBase::CreateDepthStencilSurface(int width, int height,
                                                                           SurfaceFormat format,
                                                                           int multiSample,
                                                                           int quality) {
    if (width <= 0 || height <= 0 || format != SurfaceFormat::D24S8) return nullptr;
    SurfaceDesc desc;
    desc.format = format;
    desc.usage = kUsageDepthStencil;
    desc.width = width;
    desc.height = height;
    desc.multiSampleType = multiSample;
    desc.multiSampleQuality = quality;
    auto surface = std::make_shared<DeviceSurface>(SurfaceKind::DepthStencil, desc);
    Track(surface, Pool::Default);
    return surface;
}

std::shared_ptr<DeviceEffect> RenderDeviceBase::CreateEffect(std::vector<EffectPassSource> passes) {
    return std::make_shared<DeviceEffect>(std::move(passes));
}

// Returns the number of passes, or 0 when the effect cannot be used. The previous effect is
// forgotten first, so a failure leaves draws on the stage states. No pass is active yet:
// m_effectPass stays -1 until BeginEffectPass.
int RenderDeviceBase::BeginEffect(const std::shared_ptr<DeviceEffect>& effect) {
    ForgetEffect();
    if (!effect || effect->PassCount() == 0 || !PrepareEffect(*effect)) return 0;
    m_effect = effect;
    return effect->PassCount();
}

// A rejected index leaves the current pass as it was. With two passes, 0 and 1 are valid.
bool RenderDeviceBase::BeginEffectPass(int pass) {
    if (!m_effect || pass < 0 || pass >= m_effect->PassCount()) return false;
    m_effectPass = pass;
    return true;
}

void RenderDeviceBase::EndEffect() {
    ForgetEffect();
}

void RenderDeviceBase::ForgetEffect() {
    m_effect.reset();
    m_effectPass = -1;
}

// Tests the usage flag, not the kind, so both the back buffer and level 0 of a render-target
// texture are accepted. Success also resets the viewport to the whole surface, so a custom
// viewport must be set afterwards.
RenderResult RenderDeviceBase::SetRenderTarget(const std::shared_ptr<DeviceSurface>& surface) {
    if (!surface || !(surface->Desc().usage & kUsageRenderTarget)) {
        Log(LogLevel::Warning, "render target ignored: not a render-target surface");
        return RenderResult::InvalidCall;
    }
    m_renderTarget = surface;
    m_viewport = FullViewport(surface->Desc());
    return RenderResult::Ok;
}

// Null is valid and unbinds depth; unlike SetRenderTarget, this leaves the viewport alone.
RenderResult RenderDeviceBase::SetDepthStencilSurface(
    const std::shared_ptr<DeviceSurface>& surface) {
    if (surface && surface->Kind() != SurfaceKind::DepthStencil) return RenderResult::InvalidCall;
    m_depthStencil = surface;
    return RenderResult::Ok;
}

void RenderDeviceBase::SetViewport(const Viewport& viewport) {
    m_viewport = viewport;
}

void RenderDeviceBase::SetRenderState(RenderState state, uint32_t value) {
    m_states.SetRenderState(state, value);
}

void RenderDeviceBase::SetTextureStageState(int stage, StageState state, uint32_t value) {
    m_states.SetStageState(stage, state, value);
}

void RenderDeviceBase::SetSamplerState(int sampler, SamplerState state, uint32_t value) {
    m_states.SetSamplerState(sampler, state, value);
}

void RenderDeviceBase::SetTransform(TransformType type, const float matrix[16]) {
    m_states.SetTransform(type, matrix);
}

void RenderDeviceBase::SetClipPlane(int index, const float plane[4]) {
    m_states.SetClipPlane(index, plane);
}

// Null clears the stage. The range check guards the array access, which has no check of its own.
void RenderDeviceBase::SetTexture(int stage, const std::shared_ptr<DeviceTexture>& texture) {
    if (stage < 0 || stage >= kMaxStages) {
        Log(LogLevel::Warning, "texture for stage %d ignored", stage);
        return;
    }
    m_textures[stage] = texture;
}

// Null unbinds the stream, and a buffer of the wrong kind leaves the previous binding in place.
// The buffer's own Fvf is not taken over; draws use the value given to SetFVF.
void RenderDeviceBase::SetStreamSource(const std::shared_ptr<DeviceBuffer>& buffer, uint32_t offset,
                                       uint32_t stride) {
    if (buffer && buffer->Kind() != BufferKind::Vertex) {
        Log(LogLevel::Warning, "stream source ignored: not a vertex buffer");
        return;
    }
    m_stream = buffer;
    m_streamOffset = offset;
    m_streamStride = stride;
}

void RenderDeviceBase::SetIndices(const std::shared_ptr<DeviceBuffer>& buffer) {
    if (buffer && buffer->Kind() != BufferKind::Index) {
        Log(LogLevel::Warning, "indices ignored: not an index buffer");
        return;
    }
    m_indices = buffer;
}

RenderResult RenderDeviceBase::ValidateDraw(uint32_t startVertex, uint32_t vertexCount) const {
    if (!m_stream || m_streamStride == 0 || m_fvf == 0) {
        Log(LogLevel::Warning, "draw without a vertex stream or format");
        return RenderResult::InvalidCall;
    }
    // Computed in 64 bits so that large arguments cannot wrap to a small end. With offset 64,
    // stride 24, start 10 and count 4, the end is 64 + 14 * 24 = 400, so the buffer needs at least
    // 400 bytes.
    const uint64_t end = m_streamOffset + (uint64_t(startVertex) + vertexCount) * m_streamStride;
    if (end > m_stream->Size()) {
        Log(LogLevel::Warning, "draw reads past its vertex buffer");
        return RenderResult::InvalidCall;
    }
    return RenderResult::Ok;
}

// Checks the index range first, then passes the vertex range starting at baseVertex to
// ValidateDraw, which also checks the stream and format.
RenderResult RenderDeviceBase::ValidateIndexedDraw(int baseVertex, uint32_t numVertices,
                                                   uint32_t startIndex, uint32_t indexCount) const {
    if (!m_indices) {
        Log(LogLevel::Warning, "indexed draw without indices");
        return RenderResult::InvalidCall;
    }
    // Indices take two bytes each: start 6 and count 12 need 36 bytes. A negative baseVertex must
    // be refused here, because the cast below would make it a huge unsigned value.
    if ((uint64_t(startIndex) + indexCount) * 2 > m_indices->Size() || baseVertex < 0) {
        Log(LogLevel::Warning, "indexed draw reads past its index buffer");
        return RenderResult::InvalidCall;
    }
    return ValidateDraw(static_cast<uint32_t>(baseVertex), numVertices);
}

// Needs an observer and a bound stream, as both are dereferenced; Observe checks the first and
// ValidateDraw the second. The DrawCall refers to the device's own members, so an observer must
// copy whatever it wants to keep after OnDraw.
void RenderDeviceBase::NotifyObserver(bool indexed, int baseVertex, uint32_t first,
                                      uint32_t count) const {
    m_drawObserver->OnDraw(
        DrawCall{m_states, m_textures, *m_stream, m_streamOffset, m_streamStride, m_fvf,
                 indexed ? m_indices.get() : nullptr, baseVertex, first, count, m_viewport,
                 ActiveEffect() != nullptr,
                 m_renderTarget && m_renderTarget->Kind() == SurfaceKind::BackBuffer,
                 m_depthStencil != nullptr});
}

}  // namespace platform
