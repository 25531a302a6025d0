/*
 * Turns device calls into lines of text that a test can compare. Most state calls write their line
 * and then pass on to RenderDeviceBase, which keeps the state that later draws are checked
 * against. Draws go through the base class's validation first, and their line carries the verdict,
 * the active effect pass and the pipeline key. Resets can be made to fail a set number of times.
 * The render system at the end hands out such devices and remembers the latest one.
 */
#include "platform/fake/recording_device.h"

#include <cstdarg>
#include <cstdio>

namespace platform {
namespace {

// Declared apart from its definition to carry the attribute, which lets the compiler check the
// arguments against the format string.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

std::string Format(const char* format, ...) {
    char buffer[512];
    va_list args;
    va_start(args, format);
    // Bounded by the buffer: a longer line is cut at 511 characters and still terminated.
    std::vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    return buffer;
}

// Names a surface by its kind, not its identity, so two different textures give the same line.
const char* SurfaceName(const std::shared_ptr<DeviceSurface>& surface) {
    if (!surface) return "null";
    switch (surface->Kind()) {
        case SurfaceKind::BackBuffer:
            return "backbuffer";
        case SurfaceKind::DepthStencil:
            return "depthstencil";
        default:
            return "texture";
    }
}

}  // namespace

const char* RenderStateName(RenderState state) {
    // Indexed by the enum's value, so the names must stay in the order of RenderState, one for
    // each value before Count. The same holds for the two tables below.
    static const char* const kNames[] = {
        "ZEnable",         "ZWriteEnable",    "ZFunc",    "AlphaBlendEnable", "SrcBlend",
        "DestBlend",       "CullMode",        "Lighting", "Ambient",          "TextureFactor",
        "ClipPlaneEnable", "AlphaTestEnable", "AlphaRef", "AlphaFunc"};
    const int index = static_cast<int>(state);
    return index < static_cast<int>(RenderState::Count) ? kNames[index] : "?";
}

const char* StageStateName(StageState state) {
    static const char* const kNames[] = {
        "ColorOp",   "ColorArg1", "ColorArg2",     "AlphaOp",
        "AlphaArg1", "AlphaArg2", "TexCoordIndex", "TextureTransformFlags"};
    const int index = static_cast<int>(state);
    return index < static_cast<int>(StageState::Count) ? kNames[index] : "?";
}

const char* SamplerStateName(SamplerState state) {
    static const char* const kNames[] = {"MinFilter", "MagFilter", "MipFilter", "AddressU",
                                         "AddressV"};
    const int index = static_cast<int>(state);
    return index < static_cast<int>(SamplerState::Count) ? kNames[index] : "?";
}

// Lines are kept in call order until ClearCalls. Callers that pass no key store a default one.
void RecordingDevice::Record(std::string text, const PipelineKey& key) {
    m_calls.push_back(RecordedCall{std::move(text), key});
}

std::vector<std::string> RecordingDevice::CallTexts() const {
    std::vector<std::string> texts;
    for (const RecordedCall& call : m_calls) texts.push_back(call.text);
    return texts;
}

std::vector<std::string> RecordingDevice::CallsStartingWith(const std::string& prefix) const {
    std::vector<std::string> texts;
    for (const RecordedCall& call : m_calls) {
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test.
        if (call.text.rfind(prefix, 0) == 0) texts.push_back(call.text);
    }
    return texts;
}

std::string RecordingDevice::Dump() const {
    std::string text;
    for (const RecordedCall& call : m_calls) text += call.text + "\n";
    return text;
}

int RecordingDevice::BeginEffect(const std::shared_ptr<DeviceEffect>& effect) {
    // The base class runs first here because the line includes the pass count it returns.
    const int passes = RenderDeviceBase::BeginEffect(effect);
    Record(Format("BeginEffect() = %d", passes));
    return passes;
}

bool RecordingDevice::BeginEffectPass(int pass) {
    const bool ok = RenderDeviceBase::BeginEffectPass(pass);
    // A pass that the base class refuses is still recorded, with " none" at the end.
    Record(Format("BeginEffectPass(%d)%s", pass, ok ? "" : " none"));
    return ok;
}

void RecordingDevice::EndEffect() {
    Record("EndEffect()");
    RenderDeviceBase::EndEffect();
}

// Added to draw lines only while an effect is active, so a draw in pass 1 ends in " effect pass 1"
// and one outside an effect has nothing added.
std::string RecordingDevice::EffectSuffix() const {
    return ActiveEffect() ? Format(" effect pass %d", ActiveEffectPass()) : std::string();
}

RenderResult RecordingDevice::Clear(uint32_t flags, uint32_t argb, float z, uint32_t stencil) {
    // The line includes the viewport in force, so a test can tell which area was current when the
    // clear was issued.
    const Viewport& v = m_viewport;
    Record(Format("Clear(%u, %08x, %g, %u) viewport %u %u %u %u", flags, argb, z, stencil, v.x, v.y,
                  v.width, v.height));
    return RenderResult::Ok;
}

RenderResult RecordingDevice::BeginScene() {
    Record("BeginScene()");
    return RenderResult::Ok;
}

RenderResult RecordingDevice::EndScene() {
    Record("EndScene()");
    return RenderResult::Ok;
}

RenderResult RecordingDevice::Present() {
    Record("Present()");
    // Counts every call, including those that report a lost device.
    ++m_presents;
    return IsLost() ? RenderResult::DeviceLost : RenderResult::Ok;
}

void RecordingDevice::SetViewport(const Viewport& v) {
    // Written before the base class is called, as in the setters below, so the request is on
    // record whatever the base class does with it.
    Record(
        Format("SetViewport(%u, %u, %u, %u, %g, %g)", v.x, v.y, v.width, v.height, v.minZ, v.maxZ));
    RenderDeviceBase::SetViewport(v);
}

RenderResult RecordingDevice::SetRenderTarget(const std::shared_ptr<DeviceSurface>& surface) {
    Record(Format("SetRenderTarget(%s)", SurfaceName(surface)));
    return RenderDeviceBase::SetRenderTarget(surface);
}

RenderResult RecordingDevice::SetDepthStencilSurface(
    const std::shared_ptr<DeviceSurface>& surface) {
    // The device's own depth surface is shown as "own", which tells restoring it apart from
    // setting another depth surface. Null is excluded first, so it prints as "null" even if there
    // is no own surface.
    const bool own = surface && surface == m_ownDepth;
    Record(Format("SetDepthStencilSurface(%s)", own ? "own" : SurfaceName(surface)));
    return RenderDeviceBase::SetDepthStencilSurface(surface);
}

void RecordingDevice::SetRenderState(RenderState state, uint32_t value) {
    Record(Format("SetRenderState(%s, %u)", RenderStateName(state), value));
    RenderDeviceBase::SetRenderState(state, value);
}

void RecordingDevice::SetTextureStageState(int stage, StageState state, uint32_t value) {
    Record(Format("SetTextureStageState(%d, %s, %u)", stage, StageStateName(state), value));
    RenderDeviceBase::SetTextureStageState(stage, state, value);
}

void RecordingDevice::SetSamplerState(int sampler, SamplerState state, uint32_t value) {
    Record(Format("SetSamplerState(%d, %s, %u)", sampler, SamplerStateName(state), value));
    RenderDeviceBase::SetSamplerState(sampler, state, value);
}

void RecordingDevice::SetTransform(TransformType type, const float m[16]) {
    // All 16 values in array order, with bars between groups of four. %g keeps six significant
    // digits, so matrices that differ by less can give the same line.
    Record(Format("SetTransform(%d, [%g %g %g %g | %g %g %g %g | %g %g %g %g | %g %g %g %g])",
                  static_cast<int>(type), m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8],
                  m[9], m[10], m[11], m[12], m[13], m[14], m[15]));
    RenderDeviceBase::SetTransform(type, m);
}

void RecordingDevice::SetClipPlane(int index, const float p[4]) {
    Record(Format("SetClipPlane(%d, %g, %g, %g, %g)", index, p[0], p[1], p[2], p[3]));
    RenderDeviceBase::SetClipPlane(index, p);
}

void RecordingDevice::SetTexture(int stage, const std::shared_ptr<DeviceTexture>& texture) {
    Record(Format("SetTexture(%d, %s)", stage, texture ? "texture" : "null"));
    RenderDeviceBase::SetTexture(stage, texture);
}

void RecordingDevice::SetStreamSource(const std::shared_ptr<DeviceBuffer>& buffer, uint32_t offset,
                                      uint32_t stride) {
    Record(Format("SetStreamSource(%s, %u, %u)", buffer ? "buffer" : "null", offset, stride));
    RenderDeviceBase::SetStreamSource(buffer, offset, stride);
}

void RecordingDevice::SetFVF(uint32_t fvf) {
    Record(Format("SetFVF(%#x)", fvf));
    RenderDeviceBase::SetFVF(fvf);
}

void RecordingDevice::SetIndices(const std::shared_ptr<DeviceBuffer>& buffer) {
    Record(Format("SetIndices(%s)", buffer ? "buffer" : "null"));
    RenderDeviceBase::SetIndices(buffer);
}

RenderResult RecordingDevice::DrawPrimitive(PrimitiveType, uint32_t startVertex,
                                            uint32_t primitiveCount) {
    // Returns before Record, so a draw on a lost device leaves no line, while state calls are
    // still recorded.
    if (IsLost()) return RenderResult::Ok;  // a lost device ignores draws
    // Each primitive counts as three vertices: 2 primitives from vertex 4 ask for 6 vertices
    // starting there. A draw that fails the check is recorded with " invalid", and the failure is
    // returned to the caller.
    const RenderResult result = ValidateDraw(startVertex, primitiveCount * 3);
    Record(Format("DrawPrimitive(%u, %u)%s", startVertex, primitiveCount,
                  result == RenderResult::Ok ? "" : " invalid") +
               EffectSuffix(),
           m_states.Key());
    // The key is taken from the state at the moment of the draw, so later state changes do not
    // alter the recorded one.
    return result;
}

RenderResult RecordingDevice::DrawIndexedPrimitive(PrimitiveType, int baseVertex, uint32_t minIndex,
                                                   uint32_t numVertices, uint32_t startIndex,
                                                   uint32_t primitiveCount) {
    if (IsLost()) return RenderResult::Ok;
    // Three indices for each primitive. minIndex appears in the line but takes no part in the
    // validation.
    const RenderResult result =
        ValidateIndexedDraw(baseVertex, numVertices, startIndex, primitiveCount * 3);
    Record(Format("DrawIndexedPrimitive(%d, %u, %u, %u, %u)%s", baseVertex, minIndex, numVertices,
                  startIndex, primitiveCount, result == RenderResult::Ok ? "" : " invalid") +
               EffectSuffix(),
           m_states.Key());
    return result;
}

RenderResult RecordingDevice::Reset(const PresentParams& params) {
    // Runs first so that a test can release resources, or look at what is still alive, before the
    // base class handles the reset.
    if (onReset) onReset();
    return RenderDeviceBase::Reset(params);
}

RenderResult RecordingDevice::ResetBackend(const PresentParams& params) {
    // Failed attempts count too. After FailResets(2), two calls return DeviceLost and the third
    // succeeds, leaving the counter at 3.
    ++m_resets;
    if (m_failResets > 0) {
        --m_failResets;
        Record(Format("Reset(%d, %d) failed", params.width, params.height));
        return RenderResult::DeviceLost;
    }
    Record(Format("Reset(%d, %d, %s)", params.width, params.height,
                  params.windowed ? "windowed" : "fullscreen"));
    return RenderResult::Ok;
}

std::vector<DisplayMode> RecordingRenderSystem::ListModes(SurfaceFormat format) {
    auto found = modes.find(format);
    // A format with no entry has no modes; find is used so that asking does not add an empty entry
    // to the map.
    return found == modes.end() ? std::vector<DisplayMode>{} : found->second;
}

std::unique_ptr<RenderDevice> RecordingRenderSystem::CreateDevice(const PresentParams& params) {
    // A refused creation leaves m_last as it was, so LastDevice still gives the earlier device.
    if (failCreate || params.width <= 0 || params.height <= 0) return nullptr;
    auto device = std::make_unique<RecordingDevice>(params);
    // A plain pointer beside the caller's owning one: it may be used only while the caller keeps
    // the device alive.
    m_last = device.get();
    return device;
}

}  // namespace platform
