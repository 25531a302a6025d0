/*
 * Translates numeric render states into GL values and sends the fixed states to GL only where they
 * differ from those last applied. Apply compares each request with m_current and then stores it
 * there; while m_valid is false it sends everything. Code that changes these states by direct GL
 * calls must call Invalidate, or the next Apply may skip a needed change.
 */
#include "platform/gl/gl_state_cache.h"

#include "platform/render_types.h"

namespace platform::gl {
namespace {

void Toggle(GLenum cap, bool on) {
    on ? glEnable(cap) : glDisable(cap);
}

}  // namespace

// For example, 0x80FF0000 gives 1, 0, 0 and about 0.502.
void ArgbToFloats(unsigned argb, float out[4]) {
    out[0] = ((argb >> 16) & 0xff) / 255.0f;
    out[1] = ((argb >> 8) & 0xff) / 255.0f;
    out[2] = (argb & 0xff) / 255.0f;
    out[3] = ((argb >> 24) & 0xff) / 255.0f;
}

// The table is indexed by the state value, so its order must follow the kCmp constants. Zero and
// values past kCmpAlways give GL_ALWAYS.
GLenum GlCompare(unsigned func) {
    static const GLenum kFuncs[] = {GL_ALWAYS,  GL_NEVER,    GL_LESS,   GL_EQUAL, GL_LEQUAL,
                                    GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
    return func <= kCmpAlways ? kFuncs[func] : GL_ALWAYS;
}

GLenum GlBlend(unsigned blend) {
    static const GLenum kBlends[] = {GL_ONE,
                                     GL_ZERO,
                                     GL_ONE,
                                     GL_SRC_COLOR,
                                     GL_ONE_MINUS_SRC_COLOR,
                                     GL_SRC_ALPHA,
                                     GL_ONE_MINUS_SRC_ALPHA,
                                     GL_DST_ALPHA,
                                     GL_ONE_MINUS_DST_ALPHA,
                                     GL_DST_COLOR,
                                     GL_ONE_MINUS_DST_COLOR};
    return blend <= kBlendInvDestColor ? kBlends[blend] : GL_ONE;
}

// `out` must not overlap `a` or `b`, since elements are written while the inputs are still being
// read.
void MultiplyMatrices(const float* a, const float* b, float* out) {
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a[row * 4 + k] * b[k * 4 + col];
            out[row * 4 + col] = sum;
        }
    }
}

GLint GlFilter(unsigned filter) {
    return filter == kFilterLinear ? GL_LINEAR : GL_NEAREST;
}

GLint GlAddress(unsigned address) {
    switch (address) {
        case kAddressMirror:
            return GL_MIRRORED_REPEAT;
        case kAddressClamp:
            return GL_CLAMP_TO_EDGE;
        default:
            return GL_REPEAT;
    }
}

GLint GlPictureAddress(unsigned address, int side) {
    // A power of two shares no bit with the number below it: 256 & 255 is 0, but 300 & 299 is 296.
    // Zero would pass that test, hence the check for a positive side.
    const bool powerOfTwo = side > 0 && (side & (side - 1)) == 0;
    // The samplers' border is transparent black (opaque black without alpha).
    return GlAddress(address) == GL_REPEAT && !powerOfTwo ? GL_CLAMP_TO_BORDER : GlAddress(address);
}

void GlStateCache::ForceDepthWrite() {
    glDepthMask(GL_TRUE);
    // Recording the open mask makes the next Apply notice the difference and close it again for a
    // draw that does not write depth.
    m_current.depthWrite = true;
}

void GlStateCache::Apply(const FixedState& s) {
    const bool all = !m_valid;
    FixedState& c = m_current;
    if (all || s.depthTest != c.depthTest) Toggle(GL_DEPTH_TEST, s.depthTest);
    if (all || s.depthWrite != c.depthWrite) glDepthMask(s.depthWrite ? GL_TRUE : GL_FALSE);
    if (all || s.depthFunc != c.depthFunc) glDepthFunc(s.depthFunc);
    if (all || s.blend != c.blend) Toggle(GL_BLEND, s.blend);
    if (all || s.srcBlend != c.srcBlend || s.dstBlend != c.dstBlend) {
        glBlendFunc(s.srcBlend, s.dstBlend);
    }
    if (all || s.cull != c.cull) Toggle(GL_CULL_FACE, s.cull);
    if (all || s.frontFace != c.frontFace) glFrontFace(s.frontFace);
    for (int i = 0; i < kMaxClipPlanes; ++i) {
        // One bit per plane: a mask of 5 enables distances 0 and 2.
        const bool on = (s.clipMask >> i) & 1;
        if (all || on != static_cast<bool>((c.clipMask >> i) & 1))
            Toggle(GL_CLIP_DISTANCE0 + i, on);
    }
    if (all || s.viewport[0] != c.viewport[0] || s.viewport[1] != c.viewport[1] ||
        s.viewport[2] != c.viewport[2] || s.viewport[3] != c.viewport[3]) {
        glViewport(s.viewport[0], s.viewport[1], s.viewport[2], s.viewport[3]);
    }
    if (all || s.depthRange[0] != c.depthRange[0] || s.depthRange[1] != c.depthRange[1]) {
        glDepthRange(s.depthRange[0], s.depthRange[1]);
    }
    // The culled side never varies, so it is sent only with a full update; frontFace decides which
    // triangles count as back faces.
    if (all) glCullFace(GL_BACK);
    c = s;
    m_valid = true;
}

}  // namespace platform::gl
