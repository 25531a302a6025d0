// A minimal hand-written OpenGL 3.3 quad renderer: one program, one buffer of position, colour
// and texture coordinates, the shared quad indices, alpha blending; quads in one batch, or one
// quad drawn once per object under its own world matrix (and texture). The graphics benchmark
// draws the same quads with it and through the render device, in the same context, to price
// the device's layers. GL thread only; the device forgets its GL state after each use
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
    // draws them in one call over a viewport of width x height pixels (y down), swaps `window`
    // and waits until the frame is drawn.
    void DrawFrame(const void* vertices, int width, int height, void* window);
    // The same frame made of `count` objects: the one `quad` (four vertices) drawn once per
    // object under its own world matrix (16 floats each, row vectors), one draw call each.
    void DrawObjects(const void* quad, const float* worlds, int count, int width, int height,
                     void* window);
    // One more texture for the objects of the overload below: `width` x `height` BGRA pixels
    // from rows `rowPixels` apart; its index there (0 is the constructor's texture).
    int AddTexture(const uint32_t* pixels, int width, int height, int rowPixels);
    // DrawObjects with object i sampling texture `textures[i]`, bound before its draw.
    void DrawObjects(const void* quad, const float* worlds, const int* textures, int count,
                     int width, int height, void* window);

private:
    void BeginFrame(int width, int height);
    void EndFrame(void* window);

    int m_quads;
    unsigned m_program = 0, m_vao = 0, m_vertices = 0, m_indices = 0, m_texture = 0;
    std::vector<unsigned> m_textures;  // by index: m_texture, then those added
    int m_projection = -1, m_world = -1;
};

// The device's caches no longer describe the GL state (after foreign GL code ran).
void ForgetGlState(RenderDevice& device);

}  // namespace platform::gl
