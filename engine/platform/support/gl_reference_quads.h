// A minimal hand-written OpenGL 3.3 quad renderer: one program, one buffer of position, colour
// and texture coordinates, the shared quad indices, alpha blending, all quads in one call. The
// graphics benchmarks draw the same quads with it and through the render device, in the same
// context, to price the device's layers. It clears the colour only, as the device does for
// frames drawn with depth off. GL thread only; the device forgets its GL state after each use
// (ForgetGlState).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render_device.h"

namespace platform::gl {

class ReferenceQuads {
public:
    // Needs the device's context current. `texture` is `width` x `height` BGRA pixels.
    ReferenceQuads(int quadCount, const uint32_t* texture, int width, int height);
    ~ReferenceQuads();
    ReferenceQuads(const ReferenceQuads&) = delete;
    ReferenceQuads& operator=(const ReferenceQuads&) = delete;

    bool ok() const { return m_program != 0; }
    // Uploads `vertices` (24 bytes each: position, ARGB colour, u, v; four per quad), clears,
    // draws them in one call over a viewport of width x height pixels (y down), reads the frame
    // into `picture` when one is given (0xAARRGGBB, rows from the top), swaps `window` and waits
    // until the frame is drawn.
    void DrawFrame(const void* vertices, int width, int height, void* window,
                   std::vector<uint32_t>* picture = nullptr);

private:
    int m_quads;
    unsigned m_program = 0, m_vao = 0, m_vertices = 0, m_indices = 0, m_texture = 0;
    int m_projection = -1, m_world = -1;
};

// The device's caches no longer describe the GL state (after foreign GL code ran).
void ForgetGlState(RenderDevice& device);

}  // namespace platform::gl
