// What every backend of the render device shares: the state block, the bound resources, the
// viewport and surfaces, resource creation (CPU data only), draw validation and the rules of a
// reset. Backends add clearing, drawing and presenting.
#pragma once

#include <array>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/render_device.h"

namespace platform {

// One draw as the device was asked for it, with everything bound and set at that moment.
// Indexed draws have indices; `first` is then the first index and `count` the index count,
// else the first vertex and the vertex count.
struct DrawCall {
    const RenderStateBlock& states;
    const std::array<std::shared_ptr<DeviceTexture>, kMaxStages>& textures;
    const DeviceBuffer& stream;
    uint32_t streamOffset, streamStride, fvf;
    const DeviceBuffer* indices;
    int baseVertex;
    uint32_t first, count;
    const Viewport& viewport;
    // A pass of an effect draws, not the stage states.
    bool effect;
    bool intoBackBuffer;
    bool hasDepthSurface;
};

// Sees every draw a device carries out (frame captures of tests and benchmarks).
class DrawObserver {
public:
    virtual ~DrawObserver() = default;
    virtual void OnDraw(const DrawCall& call) = 0;
};

class RenderDeviceBase : public RenderDevice {
public:
    explicit RenderDeviceBase(const PresentParams& params);

    RenderResult TestCooperativeLevel() override { return m_status; }
    RenderResult Reset(const PresentParams& params) override;
    DeviceCaps Caps() const override { return DeviceCaps{8192, 8192}; }
    const PresentParams& Params() const override { return m_params; }
    WindowArea PresentArea() override { return WindowArea{0, 0, m_params.width, m_params.height}; }

    std::shared_ptr<DeviceBuffer> CreateVertexBuffer(uint32_t bytes, uint32_t usage, uint32_t fvf,
                                                     Pool pool) override;
    std::shared_ptr<DeviceBuffer> CreateIndexBuffer(uint32_t bytes, uint32_t usage,
                                                    Pool pool) override;
    std::shared_ptr<DeviceTexture> CreateTexture(int width, int height, uint32_t usage,
                                                 SurfaceFormat format, Pool pool) override;
    std::shared_ptr<DeviceTexture> CreateTextureWithPixels(int width, int height,
                                                           SurfaceFormat format, Pool pool,
                                                           std::vector<uint8_t> pixels) override;
    std::shared_ptr<DeviceSurface> CreateDepthStencilSurface(int width, int height,
                                                             SurfaceFormat format, int multiSample,
                                                             int quality) override;

    std::shared_ptr<DeviceEffect> CreateEffect(std::vector<EffectPassSource> passes) override;
    int BeginEffect(const std::shared_ptr<DeviceEffect>& effect) override;
    bool BeginEffectPass(int pass) override;
    void EndEffect() override;

    std::shared_ptr<DeviceSurface> GetRenderTarget() override { return m_renderTarget; }
    std::shared_ptr<DeviceSurface> GetDepthStencilSurface() override { return m_depthStencil; }
    RenderResult SetRenderTarget(const std::shared_ptr<DeviceSurface>& surface) override;
    RenderResult SetDepthStencilSurface(const std::shared_ptr<DeviceSurface>& surface) override;

    void SetViewport(const Viewport& viewport) override;
    Viewport GetViewport() const override { return m_viewport; }

    void SetRenderState(RenderState state, uint32_t value) override;
    void SetTextureStageState(int stage, StageState state, uint32_t value) override;
    void SetSamplerState(int sampler, SamplerState state, uint32_t value) override;
    void SetTransform(TransformType type, const float matrix[16]) override;
    void SetClipPlane(int index, const float plane[4]) override;
    void SetTexture(int stage, const std::shared_ptr<DeviceTexture>& texture) override;
    void SetStreamSource(const std::shared_ptr<DeviceBuffer>& buffer, uint32_t offset,
                         uint32_t stride) override;
    void SetFVF(uint32_t fvf) override { m_fvf = fvf; }
    void SetIndices(const std::shared_ptr<DeviceBuffer>& buffer) override;

    const RenderStateBlock& States() const override { return m_states; }

    // Default-pool resources still alive (a reset needs none).
    int LiveDefaultPoolResources();

    // Null stops the observation; the observer outlives its use.
    void SetDrawObserver(DrawObserver* observer) { m_drawObserver = observer; }

protected:
    // InvalidCall (logged) when the bound buffers cannot serve the draw.
    RenderResult ValidateDraw(uint32_t startVertex, uint32_t vertexCount) const;
    RenderResult ValidateIndexedDraw(int baseVertex, uint32_t numVertices, uint32_t startIndex,
                                     uint32_t indexCount) const;
    // Backends call it for each draw they carry out, after its checks.
    void Observe(bool indexed, int baseVertex, uint32_t first, uint32_t count) const {
        if (m_drawObserver) NotifyObserver(indexed, baseVertex, first, count);
    }
    // The backend's check at an effect's first use; false when it cannot be used.
    virtual bool PrepareEffect(DeviceEffect&) { return true; }
    // The effect of the pass in use, or null for the stage states.
    DeviceEffect* ActiveEffect() const { return m_effectPass >= 0 ? m_effect.get() : nullptr; }
    int ActiveEffectPass() const { return m_effectPass; }

    // Called by Reset after the common state is back to its defaults.
    virtual RenderResult ResetBackend(const PresentParams& params) = 0;

    bool IsLost() const { return m_status != RenderResult::Ok; }
    void SetStatus(RenderResult status) { m_status = status; }
    Viewport FullViewport(const SurfaceDesc& desc) const;

    PresentParams m_params;
    RenderStateBlock m_states;
    std::array<std::shared_ptr<DeviceTexture>, kMaxStages> m_textures;
    std::shared_ptr<DeviceBuffer> m_stream;
    uint32_t m_streamOffset = 0, m_streamStride = 0;
    uint32_t m_fvf = 0;
    std::shared_ptr<DeviceBuffer> m_indices;
    Viewport m_viewport;
    std::shared_ptr<DeviceSurface> m_backBuffer, m_ownDepth;
    std::shared_ptr<DeviceSurface> m_renderTarget, m_depthStencil;
    std::shared_ptr<DeviceEffect> m_effect;
    int m_effectPass = -1;

private:
    void MakeOwnSurfaces();
    void ForgetEffect();
    void Track(std::weak_ptr<void> resource, Pool pool);
    void NotifyObserver(bool indexed, int baseVertex, uint32_t first, uint32_t count) const;

    RenderResult m_status = RenderResult::Ok;
    std::mutex m_trackMutex;
    std::vector<std::weak_ptr<void>> m_defaultPool;
    DrawObserver* m_drawObserver = nullptr;
};

}  // namespace platform
