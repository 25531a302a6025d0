// The GL states outside the generated programs (depth, blending, culling, clip distances,
// viewport, scissor), applied as a delta against what was last set. GL thread only.
#pragma once

#include <epoxy/gl.h>

namespace platform::gl {

struct FixedState {
    bool depthTest = true, depthWrite = true;
    GLenum depthFunc = GL_LEQUAL;
    bool blend = false;
    GLenum srcBlend = GL_ONE, dstBlend = GL_ZERO;
    bool cull = true;
    GLenum frontFace = GL_CW;
    unsigned clipMask = 0;
    GLint viewport[4] = {0, 0, 0, 0};
    float depthRange[2] = {0.0f, 1.0f};
};

class GlStateCache {
public:
    void Apply(const FixedState& state);
    // Forget what GL holds (after a reset or foreign GL calls).
    void Invalidate() { m_valid = false; }
    // Clears ignore the depth mask of draws; the next Apply restores it.
    void ForceDepthWrite();

private:
    FixedState m_current;
    bool m_valid = false;
};

GLenum GlCompare(unsigned func);
// 0xAARRGGBB as red, green, blue, alpha in 0..1.
void ArgbToFloats(unsigned argb, float out[4]);
GLenum GlBlend(unsigned blend);
// out = a x b of two row-major 4x4 matrices, as the programs' matrices are made.
void MultiplyMatrices(const float* a, const float* b, float* out);
// Sampler state values as GL texture parameters.
GLint GlFilter(unsigned filter);
GLint GlAddress(unsigned address);
// The same for a side of that many texels of a picture (a texture made from decoded pixels).
// Pictures lie on surfaces of their own size; wrapped, a side that is not a power of two reads
// transparent black past its ends, as on a power-of-two surface padded with transparent black:
// filtering at the edges of a scaled picture fades out instead of taking in a line of the
// opposite edge.
GLint GlPictureAddress(unsigned address, int side);

}  // namespace platform::gl
