// The per-frame part of the graphics device: frame start, clears, draws, depth, render target,
// viewport and clip rectangle, and what cameras set through it.
#include <cmath>

#include "core/input/input_manager.h"
#include "core/log.h"
#include "graphics/graphics.h"
#include "graphics/image/image.h"
#include "graphics/math/math_helpers.h"
#include "graphics/texture.h"

using platform::RenderState;
using platform::StageState;

// Puts back the states that the previous frame's draws may have changed, so drawing code can count
// on alpha blending, linear filters and stage 0 as the only active stage. The current camera is
// forgotten too: GetCurrentCamera returns null until a camera is set again.
void cGraphics::BeginFrame() {
    platform::RenderDevice* device = m_device.get();
    if (device == nullptr) return;
    // Checked every frame, because the window area or the input manager can change without a
    // reset.
    PublishCursorMapping();
    m_camera = nullptr;
    m_triangles = 0;
    if (m_pillarbox) {
        // Clears cover the viewport only, and the bars must be black too.
        platform::Viewport whole;
        whole.width = static_cast<uint32_t>(m_params.width);
        whole.height = static_cast<uint32_t>(m_params.height);
        device->SetViewport(whole);
    }
    device->Clear(platform::kClearTarget | platform::kClearZBuffer, 0xff000000, 1.0f, 0);
    if (m_pillarbox) device->SetViewport(m_viewport);
    device->BeginScene();
    device->SetRenderState(RenderState::AlphaBlendEnable, 1);
    device->SetRenderState(RenderState::SrcBlend, platform::kBlendSrcAlpha);
    device->SetRenderState(RenderState::DestBlend, platform::kBlendInvSrcAlpha);
    device->SetTextureStageState(0, StageState::TextureTransformFlags, platform::kTtffCount2);
    device->SetTextureStageState(0, StageState::TexCoordIndex, 0);
    device->SetRenderState(RenderState::ZEnable, 1);
    device->SetRenderState(RenderState::ZWriteEnable, 1);
    device->SetRenderState(RenderState::Lighting, 0);
    device->SetRenderState(RenderState::Ambient, 0xffffffff);
    for (int stage = 0; stage < kStageCount; ++stage) {
        // Keeps the flags in step with the device: stage 0 is in use, and the loop below disables
        // the others.
        m_stageInUse[stage] = stage == 0;
        device->SetSamplerState(stage, platform::SamplerState::MinFilter, platform::kFilterLinear);
        device->SetSamplerState(stage, platform::SamplerState::MagFilter, platform::kFilterLinear);
    }
    for (int stage = 1; stage < kStageCount; ++stage) {
        device->SetTextureStageState(stage, StageState::ColorOp, platform::kTopDisable);
        device->SetTextureStageState(stage, StageState::AlphaOp, platform::kTopDisable);
    }
}

void cGraphics::Clear(uint32_t argb) {
    if (m_device) {
        m_device->Clear(platform::kClearTarget | platform::kClearZBuffer, argb, 1.0f, 0);
    }
}

// Only marks the combined matrix as stale; the multiplication waits until
// GetWorldViewProjectionMatrix is called. The matrix is kept even when there is no device.
void cGraphics::SetWorldMatrix(const Matrix& m) {
    m_world = m;
    m_worldViewProjectionStale = true;
    if (m_device) m_device->SetTransform(platform::TransformType::World, &m._11);
}

// Compares with the states the device holds, not with a flag of its own, so a change made directly
// on the device is noticed. Callers must have checked m_device, which is used here without a test.
void cGraphics::SetStageZeroTextureTimesDiffuse() {
    // The common draw finds the combination in place and sets nothing.
    const platform::RenderStateBlock& states = m_device->States();
    if (states.Get(0, StageState::ColorOp) == platform::kTopModulate &&
        states.Get(0, StageState::ColorArg1) == platform::kTaTexture &&
        states.Get(0, StageState::ColorArg2) == platform::kTaDiffuse &&
        states.Get(0, StageState::AlphaOp) == platform::kTopModulate &&
        states.Get(0, StageState::AlphaArg1) == platform::kTaTexture &&
        states.Get(0, StageState::AlphaArg2) == platform::kTaDiffuse) {
        return;
    }
    m_device->SetTextureStageState(0, StageState::ColorOp, platform::kTopModulate);
    m_device->SetTextureStageState(0, StageState::ColorArg1, platform::kTaTexture);
    m_device->SetTextureStageState(0, StageState::ColorArg2, platform::kTaDiffuse);
    m_device->SetTextureStageState(0, StageState::AlphaOp, platform::kTopModulate);
    m_device->SetTextureStageState(0, StageState::AlphaArg1, platform::kTaTexture);
    m_device->SetTextureStageState(0, StageState::AlphaArg2, platform::kTaDiffuse);
}

// A negative start or an empty batch is dropped before the triangle count changes, so the count
// covers only draws handed to the device.
void cGraphics::DrawTriangles(int startVertex, int triangleCount) {
    if (!m_device || startVertex < 0 || triangleCount <= 0) return;
    SetStageZeroTextureTimesDiffuse();
    m_triangles += triangleCount;
    m_device->DrawPrimitive(platform::PrimitiveType::TriangleList,
                            static_cast<uint32_t>(startVertex),
                            static_cast<uint32_t>(triangleCount));
}

// The base vertex lets a batch go past the reach of 16-bit indices. For 20000 quads, the first
// call draws 16384 quads (65536 vertices, 32768 triangles) from base 0, and the second draws the
// other 3616 (14464 vertices, 7232 triangles) from base 65536 with the same indices.
void cGraphics::DrawIndexedTriangles(int vertexCount, int triangleCount, int baseVertex) {
    if (!m_device || vertexCount <= 0 || triangleCount <= 0 || baseVertex < 0) return;
    SetStageZeroTextureTimesDiffuse();
    m_triangles += triangleCount;
    m_device->DrawIndexedPrimitive(platform::PrimitiveType::TriangleList, baseVertex, 0,
                                   static_cast<uint32_t>(vertexCount), 0,
                                   static_cast<uint32_t>(triangleCount));
}

// Switches depth test and depth writing together. The flag is stored even without a device, so a
// caller can read IsDepthOn, change the state and put it back.
void cGraphics::EnableDepth(bool on) {
    m_depthOn = on;
    if (!m_device) return;
    m_device->SetRenderState(RenderState::ZEnable, on ? 1 : 0);
    m_device->SetRenderState(RenderState::ZWriteEnable, on ? 1 : 0);
}

void cGraphics::SetRenderTarget(const std::shared_ptr<platform::DeviceSurface>& target) {
    if (!m_device) return;
    if (target) {
        m_device->SetRenderTarget(target);
        return;
    }
    const auto backBuffer = GetBackBuffer();
    // No back buffer is held after a failed reset; the current target then stays in place.
    if (!backBuffer) return;
    m_device->SetRenderTarget(backBuffer);
    // Setting a target resets the viewport to the whole of it; the back buffer keeps its
    // pillarbox viewport.
    m_device->SetViewport(m_viewport);
}

void cGraphics::SetRenderTarget(cTexture* texture) {
    if (texture == nullptr) {
        // The typed empty pointer selects the surface overload. A plain nullptr would convert to
        // cTexture* and make this method call itself without end.
        SetRenderTarget(std::shared_ptr<platform::DeviceSurface>());
        return;
    }
    texture->SetRenderTarget();
}

// Asks the device instead of using m_viewport, so the box follows the viewport of whatever target
// is set. The maximum is position plus size: x 160 and width 960 give 1120. Without a device the
// box is a default one.
BoundingBox cGraphics::GetViewportBox() const {
    BoundingBox box;
    if (!m_device) return box;
    const platform::Viewport v = m_device->GetViewport();
    box.min = Vec3{static_cast<float>(v.x), static_cast<float>(v.y), v.minZ};
    box.max = Vec3{static_cast<float>(v.x + v.width), static_cast<float>(v.y + v.height), v.maxZ};
    return box;
}

void cGraphics::SetClipRect(bool on, const BoundingBox& box) {
    if (!m_device) return;
    if (on) {
        const Vec3& a = box.min;
        const Vec3& b = box.max;
        // The planes stand at the box's smallest y, largest x, largest y and smallest x; z is not
        // clipped. The order of the three points decides which side is kept. The box needs extent
        // in x, y and z: if both z values were equal, two of the points would coincide and define
        // no plane.
        const Plane planes[4] = {
            PlaneFromPoints({b.x, a.y, a.z}, {a.x, a.y, a.z}, {a.x, a.y, b.z}),
            PlaneFromPoints({b.x, b.y, a.z}, {b.x, a.y, a.z}, {b.x, b.y, b.z}),
            PlaneFromPoints({a.x, b.y, a.z}, {b.x, b.y, a.z}, {b.x, b.y, b.z}),
            PlaneFromPoints({a.x, a.y, a.z}, {a.x, b.y, a.z}, {a.x, a.y, b.z}),
        };
        // Passes the address of the first coefficient as the start of all of them, so the layout
        // of Plane's fields matters.
        for (int i = 0; i < 4; ++i) m_device->SetClipPlane(i, &planes[i].a);
    }
    // 15 is binary 1111, one bit for each of the planes 0 to 3. Switching off clears the bits and
    // leaves the planes as they were.
    m_device->SetRenderState(RenderState::ClipPlaneEnable, on ? 15 : 0);
}

void cGraphics::SetScreenRect(int x, int y, int width, int height) {
    m_screenRect = ScreenRect{x, y, width, height};
}

void cGraphics::UpdateViewport() {
    if (!m_device) return;
    const int width = m_params.width, height = m_params.height;
    m_viewport = platform::Viewport{};
    m_viewport.width = static_cast<uint32_t>(width);
    m_viewport.height = static_cast<uint32_t>(height);
    // The height test guards the division. 1280x720 has a ratio of 1.78, so the viewport becomes
    // 960 wide and starts at x = 160, with a bar on either side. 1280x1024 has 1.25 and fills the
    // whole back buffer.
    m_pillarbox = height > 0 && static_cast<double>(width) / height >= 1.5;
    if (m_pillarbox) {
        const int narrow = height * 4 / 3;
        m_viewport.x = static_cast<uint32_t>((width - narrow) / 2);
        m_viewport.width = static_cast<uint32_t>(narrow);
    }
    m_device->SetViewport(m_viewport);
}

void cGraphics::ApplyViewport() {
    if (m_device) m_device->SetViewport(m_viewport);
}

// Does not touch m_viewProjection. A camera must also call SetViewProjectionMatrix with the
// matching product, or effects and the device's own transforms would disagree.
void cGraphics::SetViewProjectionTransforms(const Matrix& view, const Matrix& projection) {
    m_lastView = view;
    if (!m_device) return;
    m_device->SetTransform(platform::TransformType::View, &view._11);
    m_device->SetTransform(platform::TransformType::Projection, &projection._11);
}

void cGraphics::SetViewProjectionMatrix(const Matrix& viewProjection) {
    m_viewProjection = viewProjection;
    m_worldViewProjectionStale = true;
}

// Multiplies at the first read after a change and serves the stored result from then on. The world
// matrix stands on the left, so it is applied first. The cache is written without a lock even
// though the method is const.
const Matrix& cGraphics::GetWorldViewProjectionMatrix() const {
    if (m_worldViewProjectionStale) {
        m_worldViewProjection = m_world * m_viewProjection;
        m_worldViewProjectionStale = false;
    }
    return m_worldViewProjection;
}

// A stage outside 0 to 7 reads as not in use, and SetStageInUse ignores it, so the array is never
// indexed out of range.
bool cGraphics::IsStageInUse(int stage) const {
    return stage >= 0 && stage < kStageCount && m_stageInUse[stage];
}

void cGraphics::SetStageInUse(int stage, bool inUse) {
    if (stage >= 0 && stage < kStageCount) m_stageInUse[stage] = inUse;
}

// Scales the viewport from back-buffer pixels to the area where the device shows it. A 1280x720
// back buffer shown at 1920x1080 from 0,0 scales by 1.5, so the viewport at x 160, width 960 lands
// at x 240, width 1440. Without a device or a valid size the result is a default area.
platform::WindowArea cGraphics::GetScreenAreaInWindow() const {
    platform::WindowArea screen;
    if (!m_device || m_params.width <= 0 || m_params.height <= 0) return screen;
    const platform::WindowArea area = m_device->PresentArea();
    const double scaleX = static_cast<double>(area.width) / m_params.width;
    const double scaleY = static_cast<double>(area.height) / m_params.height;
    screen.x = area.x + static_cast<int>(std::lround(m_viewport.x * scaleX));
    screen.y = area.y + static_cast<int>(std::lround(m_viewport.y * scaleY));
    screen.width = static_cast<int>(std::lround(m_viewport.width * scaleX));
    screen.height = static_cast<int>(std::lround(m_viewport.height * scaleY));
    return screen;
}

bool cGraphics::CaptureScreen(Image& out) {
    // Emptied first, so a failed capture does not leave an earlier picture behind.
    out = Image{};
    const platform::Viewport& screen = m_viewport;
    std::vector<uint32_t> argb;
    const int width = static_cast<int>(screen.width), height = static_cast<int>(screen.height);
    if (!m_device || width == 0 || height == 0) return false;
    if (!m_device->ReadPixels(static_cast<int>(screen.x), static_cast<int>(screen.y), width,
                              height, argb)) {
        return false;
    }
    out.width = width;
    out.height = height;
    out.bgra.resize(argb.size() * 4);
    for (size_t i = 0; i < argb.size(); ++i) {
        // The back buffer's alpha is what blending left there, not part of the picture.
        const uint32_t pixel = argb[i] | 0xFF000000u;
        // Writes the lowest byte first, which gives the order blue, green, red, alpha: 0xFF102030
        // becomes 30, 20, 10, FF.
        for (int byte = 0; byte < 4; ++byte) out.bgra[i * 4 + byte] = uint8_t(pixel >> (8 * byte));
    }
    return true;
}

void cGraphics::PublishCursorMapping() {
    cInputManager* input = cInputManager::InstancePointer();
    // Returns without recording anything, so the mapping is sent by a later call once an input
    // manager and a logical screen size exist.
    if (input == nullptr || m_screenRect.width <= 0 || m_screenRect.height <= 0) return;
    const platform::WindowArea area = GetScreenAreaInWindow();
    // A new input manager has to be told even when the area is unchanged. The stored pointer
    // serves only for this comparison and is never followed.
    if (input == m_mappedInput && area == m_cursorArea) return;
    input->SetCursorMapping(area.x, area.y, area.width, area.height, m_screenRect.width,
                            m_screenRect.height);
    m_mappedInput = input;
    m_cursorArea = area;
}
