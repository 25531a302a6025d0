// The GL side of shader effects: one linked program per pass with the locations of the named
// parameters. The vertex source's main is wrapped so that its output follows the device's
// conventions (depth 0..1, rows flipped when drawing into a texture). GL thread only.
#pragma once

#include <epoxy/gl.h>

#include <memory>
#include <vector>

#include "platform/gl/gl_objects.h"
#include "platform/render_effect.h"

namespace platform::gl {

struct GlEffectPass {
    GLuint program = 0;
    GLint flip = -1;
    GLint parameters[kEffectParameterCount] = {};
};

class GlEffect : public GlObject {
public:
    using GlObject::GlObject;
    ~GlEffect() override;
    std::vector<GlEffectPass> passes;
    bool failed = false;  // a pass did not compile or link; logged once
};

// The effect's programs, built at the first request; null when they cannot be built.
GlEffect* EnsureEffect(DeviceEffect& effect, uint64_t device,
                       const std::shared_ptr<DeleteQueue>& queue);

// The vertex source with its main renamed and called from a main of ours that turns depth
// 0..1 into GL's -1..1 and flips rows for texture targets.
std::string WrapEffectVertexSource(const std::string& source);

}  // namespace platform::gl
