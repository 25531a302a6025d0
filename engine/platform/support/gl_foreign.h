// GL code beside the render device, as a host's or an overlay's own drawing would run between
// the device's frames, for tests of what the device does once told (ForgetGlState): objects of
// its own, and changes to the states and bindings the device keeps, among them those of the
// device's vertex array that it finds bound. Not part of the platform library
// (game_render_support). GL thread only.
#pragma once

#include <cstdint>
#include <vector>

namespace platform::gl {

class ForeignGl {
public:
    // Needs a current context.
    ForeignGl();
    ~ForeignGl();
    ForeignGl(const ForeignGl&) = delete;
    ForeignGl& operator=(const ForeignGl&) = delete;

    // Binds an element buffer of its own holding `indices` into the vertex array bound now.
    void BindElements(const std::vector<uint16_t>& indices);
    // Points the position attribute of the vertex array bound now at a buffer of its own
    // holding `xyz` (three floats a vertex, tightly packed).
    void PointPositions(const std::vector<float>& xyz);
    // A choice of changes drawn from `seed`: into the bound vertex array, the attributes'
    // constant values, its program, textures and samplers on the units, the parameters of the
    // samplers found bound, depth, blending, culling, clip distances, viewport, scissor, masks,
    // pixel storage and unpack buffer, framebuffer and vertex array of its own.
    void Disturb(uint32_t seed);

private:
    unsigned m_program = 0, m_array = 0, m_vertices = 0, m_elements = 0, m_positions = 0;
    unsigned m_texture = 0, m_sampler = 0, m_framebuffer = 0, m_unpack = 0;
};

}  // namespace platform::gl
