/*
 * Builds and caches one generated program per pipeline key. On a miss, Get generates and links the
 * shaders, records the uniform locations and points each stage's sampler at the texture unit of
 * the same number. A failed build stays in the cache with name 0, so callers have to check the
 * name.
 */
#include "platform/gl/gl_programs.h"

#include <string>

#include "platform/gl/gl_compile.h"
#include "platform/gl/gl_shader_gen.h"
#include "platform/gl/gl_thread.h"

namespace platform::gl {
namespace {

void Build(const PipelineKey& key, GlProgram& program) {
    program.name = BuildProgram(GenerateVertexShader(key), GenerateFragmentShader(key),
                                "generated program");
    if (!program.name) return;
    const GLuint p = program.name;
    program.wvp = glGetUniformLocation(p, "u_wvp");
    program.world = glGetUniformLocation(p, "u_world");
    program.clip = glGetUniformLocation(p, "u_clip");
    program.flip = glGetUniformLocation(p, "u_flip");
    program.tfactor = glGetUniformLocation(p, "u_tfactor");
    program.alphaRef = glGetUniformLocation(p, "u_alpharef");
    // Needed for the glUniform1i calls below, and the program stays bound after the build.
    glUseProgram(p);
    for (int stage = 0; stage < kMaxStages; ++stage) {
        const std::string n = std::to_string(stage);
        program.textureMatrix[stage] = glGetUniformLocation(p, ("u_texm" + n).c_str());
        const GLint sampler = glGetUniformLocation(p, ("u_tex" + n).c_str());
        if (sampler >= 0) glUniform1i(sampler, stage);
    }
}

}  // namespace

// Deletes directly instead of through a DeleteQueue, so the GL context must still be current here.
ProgramCache::~ProgramCache() {
    for (auto& entry : m_programs) {
        if (entry.second->name) glDeleteProgram(entry.second->name);
    }
}

GlProgram& ProgramCache::Get(const PipelineKey& key) {
    auto found = m_programs.find(key);
    if (found != m_programs.end()) return *found->second;
    CheckGlThread("ProgramCache::Get");
    auto program = std::make_unique<GlProgram>();
    Build(key, *program);
    // Moving the unique_ptr does not move the program itself, and neither does a later rehash, so
    // this reference stays valid as long as the cache lives.
    GlProgram& result = *program;
    m_programs.emplace(key, std::move(program));
    return result;
}

}  // namespace platform::gl
