// The render device: one interface shaped like the fixed-function device the graphics layer was
// written for, with an OpenGL 3.3 backend (platform/gl) and a recording fake (platform/fake).
// Conventions: row vectors, depth 0..1, counter-clockwise triangles culled, less-or-equal depth,
// viewport origin top-left, texture origin top-left, a stage without texture reads white.
#pragma once

#include <memory>
#include <vector>

#include "platform/render_effect.h"
#include "platform/render_resources.h"
#include "platform/render_states.h"
#include "platform/render_types.h"

namespace platform {

enum class PrimitiveType { TriangleList };

// Threads: resource creation and the resources themselves are safe from any thread; every other
// call belongs to the main thread (the OpenGL backend checks that in debug builds).
class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    // Lifecycle.
    virtual RenderResult TestCooperativeLevel() = 0;
    // Every state returns to its default, the viewport covers the new back buffer and render
    // target 0 is the back buffer again. Fails while default-pool resources are alive.
    virtual RenderResult Reset(const PresentParams& params) = 0;
    virtual DeviceCaps Caps() const = 0;
    virtual const PresentParams& Params() const = 0;
    // Where the back buffer shows in the window (scaled, with bars, when their sizes differ).
    virtual WindowArea PresentArea() = 0;

    // Resources.
    virtual std::shared_ptr<DeviceBuffer> CreateVertexBuffer(uint32_t bytes, uint32_t usage,
                                                             uint32_t fvf, Pool pool) = 0;
    virtual std::shared_ptr<DeviceBuffer> CreateIndexBuffer(uint32_t bytes, uint32_t usage,
                                                            Pool pool) = 0;  // 16-bit indices
    virtual std::shared_ptr<DeviceTexture> CreateTexture(int width, int height, uint32_t usage,
                                                         SurfaceFormat format, Pool pool) = 0;
    // A texture without usage flags whose level takes over `pixels`, width * height * 4 bytes
    // laid out as a locked level is, so that decoded pictures need not be copied into a cleared
    // level. Null for a size CreateTexture refuses and for pixels of another size.
    virtual std::shared_ptr<DeviceTexture> CreateTextureWithPixels(int width, int height,
                                                                   SurfaceFormat format, Pool pool,
                                                                   std::vector<uint8_t> pixels) = 0;
    virtual std::shared_ptr<DeviceSurface> CreateDepthStencilSurface(int width, int height,
                                                                     SurfaceFormat format,
                                                                     int multiSample,
                                                                     int quality) = 0;

    // Effects. Created on any thread from their sources; the other calls belong to the main
    // thread. BeginEffect compiles the effect at its first use and gives its pass count, 0 when
    // it cannot be used (the reason is logged once). While a pass is on, draws run its program
    // with the effect's parameter values instead of the stage states.
    virtual std::shared_ptr<DeviceEffect> CreateEffect(std::vector<EffectPassSource> passes) = 0;
    virtual int BeginEffect(const std::shared_ptr<DeviceEffect>& effect) = 0;
    // False, with nothing changed, when the begun effect has no such pass.
    virtual bool BeginEffectPass(int pass) = 0;
    // Back to the stage states.
    virtual void EndEffect() = 0;

    // Surfaces. Setting a render target resets the viewport to the whole target.
    virtual std::shared_ptr<DeviceSurface> GetRenderTarget() = 0;
    virtual std::shared_ptr<DeviceSurface> GetDepthStencilSurface() = 0;
    virtual RenderResult SetRenderTarget(const std::shared_ptr<DeviceSurface>& surface) = 0;
    virtual RenderResult SetDepthStencilSurface(const std::shared_ptr<DeviceSurface>& surface) = 0;

    // Frame. Clear covers the current viewport only.
    virtual RenderResult Clear(uint32_t flags, uint32_t argb, float z, uint32_t stencil) = 0;
    virtual RenderResult BeginScene() = 0;
    virtual RenderResult EndScene() = 0;
    virtual RenderResult Present() = 0;
    virtual void SetViewport(const Viewport& viewport) = 0;
    virtual Viewport GetViewport() const = 0;

    // States.
    virtual void SetRenderState(RenderState state, uint32_t value) = 0;
    virtual void SetTextureStageState(int stage, StageState state, uint32_t value) = 0;
    virtual void SetSamplerState(int sampler, SamplerState state, uint32_t value) = 0;
    virtual void SetTransform(TransformType type, const float matrix[16]) = 0;
    virtual void SetClipPlane(int index, const float plane[4]) = 0;
    virtual void SetTexture(int stage, const std::shared_ptr<DeviceTexture>& texture) = 0;
    virtual void SetStreamSource(const std::shared_ptr<DeviceBuffer>& buffer, uint32_t offset,
                                 uint32_t stride) = 0;
    virtual void SetFVF(uint32_t fvf) = 0;
    virtual void SetIndices(const std::shared_ptr<DeviceBuffer>& buffer) = 0;

    // Drawing.
    virtual RenderResult DrawPrimitive(PrimitiveType type, uint32_t startVertex,
                                       uint32_t primitiveCount) = 0;
    virtual RenderResult DrawIndexedPrimitive(PrimitiveType type, int baseVertex, uint32_t minIndex,
                                              uint32_t numVertices, uint32_t startIndex,
                                              uint32_t primitiveCount) = 0;

    virtual const RenderStateBlock& States() const = 0;

    // Pixels of the current render target as 0xAARRGGBB, rows from the top; false where the
    // backend cannot read its pixels back.
    virtual bool ReadPixels(int, int, int, int, std::vector<uint32_t>&) { return false; }
};

// The adapter side: display modes, the desktop size and device creation.
class RenderSystem {
public:
    virtual ~RenderSystem() = default;
    virtual std::vector<DisplayMode> ListModes(SurfaceFormat format) = 0;
    virtual ScreenSize DesktopSize() = 0;
    // Null when no device can be made with these parameters (the reason is logged).
    virtual std::unique_ptr<RenderDevice> CreateDevice(const PresentParams& params) = 0;
};

}  // namespace platform
