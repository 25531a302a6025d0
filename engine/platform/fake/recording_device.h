// A render device without a GPU: it keeps the CPU data of every resource, records each call as a
// line of text (draws also carry the pipeline key in force) and can be told to lose the device or
// to fail resets, so the loss and recovery paths can be tested. Used by the tests of every layer.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/render_device_base.h"

namespace platform {

struct RecordedCall {
    std::string text;  // e.g. "SetRenderState(ZEnable, 1)"
    PipelineKey key;   // draws only
};

class RecordingDevice : public RenderDeviceBase {
public:
    explicit RecordingDevice(const PresentParams& params) : RenderDeviceBase(params) {}

    // Test controls.
    void SimulateLoss(RenderResult status) { SetStatus(status); }
    void FailResets(int count) { m_failResets = count; }
    void ClearCalls() { m_calls.clear(); }
    const std::vector<RecordedCall>& Calls() const { return m_calls; }
    std::vector<std::string> CallTexts() const;
    // Calls whose text starts with `prefix`.
    std::vector<std::string> CallsStartingWith(const std::string& prefix) const;
    std::string Dump() const;
    int ResetCount() const { return m_resets; }
    int PresentCount() const { return m_presents; }
    // Runs at the start of every Reset, before the device checks for live resources.
    std::function<void()> onReset;

    RenderResult Reset(const PresentParams& params) override;

    int BeginEffect(const std::shared_ptr<DeviceEffect>& effect) override;
    bool BeginEffectPass(int pass) override;
    void EndEffect() override;
    RenderResult Clear(uint32_t flags, uint32_t argb, float z, uint32_t stencil) override;
    RenderResult BeginScene() override;
    RenderResult EndScene() override;
    RenderResult Present() override;
    void SetViewport(const Viewport& viewport) override;
    RenderResult SetRenderTarget(const std::shared_ptr<DeviceSurface>& surface) override;
    RenderResult SetDepthStencilSurface(const std::shared_ptr<DeviceSurface>& surface) override;
    void SetRenderState(RenderState state, uint32_t value) override;
    void SetTextureStageState(int stage, StageState state, uint32_t value) override;
    void SetSamplerState(int sampler, SamplerState state, uint32_t value) override;
    void SetTransform(TransformType type, const float matrix[16]) override;
    void SetClipPlane(int index, const float plane[4]) override;
    void SetTexture(int stage, const std::shared_ptr<DeviceTexture>& texture) override;
    void SetStreamSource(const std::shared_ptr<DeviceBuffer>& buffer, uint32_t offset,
                         uint32_t stride) override;
    void SetFVF(uint32_t fvf) override;
    void SetIndices(const std::shared_ptr<DeviceBuffer>& buffer) override;
    RenderResult DrawPrimitive(PrimitiveType type, uint32_t startVertex,
                               uint32_t primitiveCount) override;
    RenderResult DrawIndexedPrimitive(PrimitiveType type, int baseVertex, uint32_t minIndex,
                                      uint32_t numVertices, uint32_t startIndex,
                                      uint32_t primitiveCount) override;

protected:
    RenderResult ResetBackend(const PresentParams& params) override;

private:
    void Record(std::string text, const PipelineKey& key = {});
    std::string EffectSuffix() const;

    std::vector<RecordedCall> m_calls;
    int m_failResets = 0;
    int m_resets = 0;
    int m_presents = 0;
};

class RecordingRenderSystem : public RenderSystem {
public:
    std::map<SurfaceFormat, std::vector<DisplayMode>> modes;
    ScreenSize desktop{1024, 768};
    bool failCreate = false;

    std::vector<DisplayMode> ListModes(SurfaceFormat format) override;
    ScreenSize DesktopSize() override { return desktop; }
    std::unique_ptr<RenderDevice> CreateDevice(const PresentParams& params) override;

    // The device made last (owned by whoever took it from CreateDevice).
    RecordingDevice* LastDevice() const { return m_last; }

private:
    RecordingDevice* m_last = nullptr;
};

const char* RenderStateName(RenderState state);
const char* StageStateName(StageState state);
const char* SamplerStateName(SamplerState state);

}  // namespace platform
