#include "platform/gl/gl_programs.h"

#include <string>

#include "platform/gl/gl_shader_gen.h"
#include "platform/gl/gl_thread.h"
#include "platform/platform_log.h"

namespace platform::gl {
namespace {

GLuint Compile(GLenum type, const std::string& source) {
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
        Log(LogLevel::Error, "generated shader failed to compile: %s\n%s", log, text);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

GLuint Link(GLuint vertex, GLuint fragment) {
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    glDetachShader(program, vertex);
    glDetachShader(program, fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof(log), nullptr, log);
        Log(LogLevel::Error, "generated program failed to link: %s", log);
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

void Build(const PipelineKey& key, GlProgram& program) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, GenerateVertexShader(key));
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, GenerateFragmentShader(key));
    if (vertex && fragment) program.name = Link(vertex, fragment);
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
    if (!program.name) return;
    const GLuint p = program.name;
    program.wvp = glGetUniformLocation(p, "u_wvp");
    program.world = glGetUniformLocation(p, "u_world");
    program.clip = glGetUniformLocation(p, "u_clip");
    program.flip = glGetUniformLocation(p, "u_flip");
    program.tfactor = glGetUniformLocation(p, "u_tfactor");
    program.alphaRef = glGetUniformLocation(p, "u_alpharef");
    glUseProgram(p);
    for (int stage = 0; stage < kMaxStages; ++stage) {
        const std::string n = std::to_string(stage);
        program.textureMatrix[stage] = glGetUniformLocation(p, ("u_texm" + n).c_str());
        const GLint sampler = glGetUniformLocation(p, ("u_tex" + n).c_str());
        if (sampler >= 0) glUniform1i(sampler, stage);
    }
}

}  // namespace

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
    GlProgram& result = *program;
    m_programs.emplace(key, std::move(program));
    return result;
}

}  // namespace platform::gl
