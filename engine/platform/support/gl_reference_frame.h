// The floor a frame of the render device is measured against: a minimal hand-written OpenGL 3.3
// loop that draws a captured frame (frame_capture.h) again, the same triangles with copies of the
// same textures under the same matrices, colours and states. Everything is prepared once: one
// buffer holds every draw's vertices, another its indices, and each draw sets only the textures,
// samplers, uniforms and states that differ from the draw before it. Like the device it clears
// depth only when a draw tests depth. GL thread only; the device forgets its GL state after each
// use (ForgetGlState, gl_reference_quads.h).
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "platform/support/frame_capture.h"

namespace platform::gl {

class ReferenceFrame {
public:
    // Needs the device's context current and a capture without unsupported draws.
    explicit ReferenceFrame(const FrameCapture& capture);
    ~ReferenceFrame();
    ReferenceFrame(const ReferenceFrame&) = delete;
    ReferenceFrame& operator=(const ReferenceFrame&) = delete;

    bool ok() const { return m_program != 0; }
    // Clears to `argb`, draws the frame, reads it into `picture` when one is given (0xAARRGGBB,
    // rows from the top), swaps `window` and waits until the frame is drawn.
    void Draw(uint32_t argb, void* window, std::vector<uint32_t>* picture = nullptr);

private:
    // What one draw changes before its call; the rest stands from the draw before it.
    struct Step {
        bool wvp, textureMatrix, colour, alpha, blend, depth, cull, viewport, sampler, texture;
        size_t draw;
        unsigned textureName, samplerName;
        bool indexed;
        int firstVertex, count;
        size_t firstIndex;
    };

    void MakeProgram();
    void Upload(const FrameCapture& capture);
    unsigned TextureFor(const FrameCapture& capture, int texture);
    unsigned SamplerFor(const FrameCapture& capture, const CapturedDraw& draw);
    void Prepare(const CapturedDraw& draw, const Step& step, int height);

    std::vector<CapturedDraw> m_draws;  // without their vertices and indices once uploaded
    std::vector<Step> m_steps;
    std::map<int, unsigned> m_textures;  // by the capture's index
    std::map<std::array<int, 4>, unsigned> m_samplers;  // filters, wraps
    bool m_depth = false;
    unsigned m_program = 0, m_vao = 0, m_vertices = 0, m_indices = 0, m_white = 0;
    int m_wvp = -1, m_textureMatrix = -1, m_factor = -1, m_mask = -1, m_alphaFunc = -1,
        m_alphaRef = -1;
};

}  // namespace platform::gl
