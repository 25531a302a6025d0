// What one frame of the render device drew, draw by draw, in a form a minimal loop can draw
// again (gl_reference_frame.h): each draw's vertices as its program reads them, its matrices,
// texture, colour combination and the few fixed states it was drawn under. A draw that the
// minimal loop cannot draw the same way (an effect, a second textured stage, an operation other
// than selecting or modulating, clip planes, a texture drawn into) is named in Unsupported(), so
// that a benchmark refuses to compare against another picture. Part of game_render_support.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render_device_base.h"

namespace platform {

struct CapturedVertex {
    float x, y, z;
    uint32_t argb;  // the draw's diffuse where its combination reads it, else white
    float u, v;     // the stage's texture set before the texture matrix
};

// A texture a draw sampled, as it was drawn: its level's pixels (B, G, R, A), whether its
// format keeps alpha and whether it is a picture (DeviceTexture::IsPicture), whose sides wrap
// as GlPictureAddress says.
struct CapturedTexture {
    int width = 0, height = 0;
    bool alpha = true;
    bool picture = false;
    std::vector<uint8_t> bgra;
};

// The fragment colour is mix(1, texel, textureMask) * vertex colour * factor, per channel: the
// stage combinations the game uses (a texture, the diffuse colour and the texture factor,
// selected or modulated) in one expression that multiplies by exactly 1 where an argument takes
// no part, so both sides compute the same bits.
struct CapturedDraw {
    std::vector<CapturedVertex> vertices;  // the range the draw reads, from its first vertex
    std::vector<uint16_t> indices;         // relative to vertices[0]; empty: vertices in order
    std::array<float, 16> wvp{};           // world x view x projection, row vectors
    std::array<float, 16> textureMatrix{};
    int texture = -1;                    // in the capture's Textures(); none samples white
    std::array<float, 4> factor{};       // red, green, blue, alpha
    std::array<float, 4> textureMask{};  // 1 where the texel takes part
    bool blend = false;
    uint32_t srcBlend = kBlendOne, dstBlend = kBlendZero;
    bool depthTest = false, depthWrite = false;
    uint32_t depthFunc = kCmpLessEqual;
    uint32_t cull = kCullCcw;
    bool alphaTest = false;
    uint32_t alphaFunc = kCmpAlways, alphaRef = 0;
    uint32_t minFilter = kFilterLinear, magFilter = kFilterLinear;
    uint32_t addressU = kAddressWrap, addressV = kAddressWrap;
    Viewport viewport;
};

class FrameCapture : public DrawObserver {
public:
    void OnDraw(const DrawCall& call) override;

    const std::vector<CapturedDraw>& Draws() const { return m_draws; }
    const std::vector<CapturedTexture>& Textures() const { return m_textures; }
    // Why some draws cannot be drawn again the same way, one line per reason; empty when all can.
    const std::vector<std::string>& Unsupported() const { return m_unsupported; }
    size_t Triangles() const;

private:
    friend bool CaptureFrame(RenderDevice&, FrameCapture&, const std::function<void()>&);

    void Refuse(const std::string& reason);
    int TextureIndex(const std::shared_ptr<DeviceTexture>& texture);
    // Copies the pixels of every texture drawn: from the CPU copy, or where the device let that
    // go, from the device's own.
    void TakePixels(RenderDevice& device);

    std::vector<CapturedDraw> m_draws;
    std::vector<CapturedTexture> m_textures;
    std::vector<std::shared_ptr<DeviceTexture>> m_sources;  // by index, until TakePixels
    std::vector<std::string> m_unsupported;
};

// Runs `frame` with `capture` seeing every draw of `device`; false (nothing captured) for a
// device that cannot be observed. The texture copies are read from the OpenGL device afterwards,
// so the device forgets its GL state.
bool CaptureFrame(RenderDevice& device, FrameCapture& capture, const std::function<void()>& frame);

}  // namespace platform
