// The OpenGL 3.3 core backend of the render device. Fixed-function states become generated
// programs (cached per pipeline key) and a delta-cached set of GL states; resources are made on
// the GL thread from their CPU copies at first use. The context lives on the thread that made it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render_device_base.h"

struct SDL_Window;

namespace platform {
struct VertexLayout;
}

namespace platform::gl {

class DeleteQueue;
class GlBackBuffer;
class ProgramCache;
class GlStateCache;
struct FixedState;
struct GlProgram;
class GlBuffer;
class GlEffect;

class GlRenderDevice : public RenderDeviceBase {
public:
    // Null (logged) when no OpenGL 3.3 core context can be made on `params.window`.
    static std::unique_ptr<GlRenderDevice> Create(const PresentParams& params);
    ~GlRenderDevice() override;

    RenderResult Clear(uint32_t flags, uint32_t argb, float z, uint32_t stencil) override;
    RenderResult BeginScene() override;
    RenderResult EndScene() override;
    RenderResult Present() override;
    RenderResult SetRenderTarget(const std::shared_ptr<DeviceSurface>& surface) override;
    void SetViewport(const Viewport& viewport) override;
    RenderResult SetDepthStencilSurface(const std::shared_ptr<DeviceSurface>& surface) override;
    RenderResult DrawPrimitive(PrimitiveType type, uint32_t startVertex,
                               uint32_t primitiveCount) override;
    RenderResult DrawIndexedPrimitive(PrimitiveType type, int baseVertex, uint32_t minIndex,
                                      uint32_t numVertices, uint32_t startIndex,
                                      uint32_t primitiveCount) override;
    DeviceCaps Caps() const override { return m_caps; }
    WindowArea PresentArea() override;

    bool ReadPixels(int x, int y, int width, int height, std::vector<uint32_t>& argb) override;
    size_t ProgramCount() const;
    // Foreign GL code ran: apply every state, binding and upload setup again at the next use.
    void ForgetGlState();

protected:
    RenderResult ResetBackend(const PresentParams& params) override;
    bool PrepareEffect(DeviceEffect& effect) override;

private:
    GlRenderDevice(const PresentParams& params, SDL_Window* window, void* context);
    void InitObjects();
    void AdoptWindow();
    bool BindFramebuffer();
    FixedState MakeFixedState() const;
    GlProgram* PrepareProgram();
    void UploadUniforms(GlProgram& program);
    void BindTextures(int stages, const GlProgram& program);
    // Binds the texture to the unit (the white texture for none, or for the target drawn into).
    void BindUnit(int unit, DeviceTexture* texture);
    void BindUnitTexture(int unit, DeviceTexture* texture);
    // The unit's wrap for the sides of the texture it samples (null: the white texture).
    void ApplyWrap(int unit, const DeviceTexture* texture);
    // Each of these returns the buffer of the vertex stream, whose vertex array is bound then
    // (null when nothing can be drawn).
    GlBuffer* PrepareEffectDraw(DeviceEffect& effect, int pass);
    // The effect's programs, built at the first call (null when they cannot be).
    GlEffect* CompiledEffect(DeviceEffect& effect);
    GlBuffer* PrepareDraw();
    GlBuffer* BindVertices();
    void ApplySamplers();
    void SpecifyAttributes(const VertexLayout& layout);
    void BindVertexArray(unsigned name);
    void BindIndices(GlBuffer& vertices);
    // Empties the deletion queue and forgets the names it deleted.
    void DrainDeletions();
    void ForgetBindings();
    void RestoreContextStates();
    void InvalidateFixedState();
    // Depth clears wait for the first draw that tests depth: frames drawn with depth off (the
    // sprites, texts and particles of most frames) never pay for one. The target they clear
    // must be the bound framebuffer when they are written.
    void DeferDepthClear(float z, uint32_t stencil, const int rect[4]);
    void WriteDepthClear();

    struct DepthClear {
        bool pending = false;
        float z = 1.0f;
        uint32_t stencil = 0;
        int rect[4] = {};
    };

    SDL_Window* m_window;
    void* m_context;
    uint64_t m_id;
    DeviceCaps m_caps;
    std::shared_ptr<DeleteQueue> m_queue;
    std::unique_ptr<ProgramCache> m_programs;
    std::unique_ptr<GlStateCache> m_cache;
    std::unique_ptr<GlBackBuffer> m_back;
    unsigned m_vao = 0, m_white = 0;
    std::array<unsigned, kMaxStages> m_samplers{};
    std::array<unsigned, kMaxStages> m_boundTextures{};
    // The wrap modes each sampler holds, set as the unit's texture is bound (0: unknown).
    std::array<std::array<int, 2>, kMaxStages> m_wraps{};
    unsigned m_activeUnit = 0;
    unsigned m_currentProgram = 0;
    // Depth for texture targets paired with the device's own depth surface (which belongs to
    // the window and cannot be attached to a framebuffer object).
    std::shared_ptr<DeviceSurface> m_targetDepth;
    bool m_framebufferDirty = true;
    // The fixed states applied last may no longer be what the states and surfaces ask for.
    bool m_fixedStale = true;
    DepthClear m_depthClear;  // of the current target and depth surface
    bool m_flipped = false;  // drawing into a texture: rows stored top first
    int m_targetHeight = 0;
    // The vertex array bound now (0: unknown), and counts of what makes the streams' arrays
    // (GlBuffer) stale: deletions of buffers and runs of foreign code for the element bindings
    // kept with them, runs of foreign code for their attributes.
    unsigned m_boundArray = 0;
    uint64_t m_bufferEpoch = 1;
    uint64_t m_arrayEpoch = 1;
    GlProgram* m_program = nullptr;  // the program of the current stage states
    uint64_t m_wvpVersion = 1, m_worldVersion = 1, m_textureMatrixVersion = 1;
    uint64_t m_tfactorVersion = 1, m_clipVersion = 1;
    std::array<float, 16> m_viewProjection{};
    std::array<float, 16> m_wvp{};
};

}  // namespace platform::gl
