// GLSL for one fixed-function pipeline: the stage cascade, texture transforms, clip planes,
// the alpha test, depth 0..1 and the render-target flip, generated from a pipeline key.
#pragma once

#include <string>

#include "platform/render_states.h"

namespace platform::gl {

// Vertex attribute locations shared by every generated program and the vertex setup.
enum : int { kAttribPosition = 0, kAttribNormal = 1, kAttribDiffuse = 2, kAttribTexCoord0 = 3 };

std::string GenerateVertexShader(const PipelineKey& key);
std::string GenerateFragmentShader(const PipelineKey& key);

// Whether stage `stage` of the key reads its texture.
bool StageSamples(const PipelineKey& key, int stage);

}  // namespace platform::gl
