// Compiled programs of the generated fixed-function shaders, one per pipeline key, built at first
// use and kept for the device's life. Uniform values are remembered per program, so a value goes
// up only when it changed since that program last saw it. GL thread only.
#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/render_states.h"

namespace platform::gl {

struct GlProgram {
    GLuint name = 0;  // 0 when compiling or linking failed
    GLint wvp = -1, world = -1, clip = -1, flip = -1, tfactor = -1, alphaRef = -1;
    GLint textureMatrix[kMaxStages] = {-1, -1, -1, -1, -1, -1, -1, -1};
    // Versions of the values last uploaded to this program.
    uint64_t wvpVersion = 0, worldVersion = 0, textureMatrixVersion = 0;
    uint64_t tfactorVersion = 0, clipVersion = 0;
    float flipValue = 0.0f;
    float alphaRefValue = -1.0f;  // none yet: references are 0..255
};

class ProgramCache {
public:
    ProgramCache() = default;
    ~ProgramCache();
    ProgramCache(const ProgramCache&) = delete;
    ProgramCache& operator=(const ProgramCache&) = delete;

    // The program of `key`, built on first request (failures are logged once and cached).
    GlProgram& Get(const PipelineKey& key);
    size_t Size() const { return m_programs.size(); }

private:
    std::unordered_map<PipelineKey, std::unique_ptr<GlProgram>, PipelineKeyHash> m_programs;
};

}  // namespace platform::gl
