#include "platform/gl/gl_effects.h"

#include <string>

#include "platform/gl/gl_thread.h"
#include "platform/platform_log.h"

namespace platform::gl {
namespace {

GLuint CompileStage(GLenum type, const std::string& source, int pass) {
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
        Log(LogLevel::Error, "effect pass %d: %s shader failed to compile: %s", pass,
            type == GL_VERTEX_SHADER ? "vertex" : "fragment", log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

GLuint LinkPass(GLuint vertex, GLuint fragment, int pass) {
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
        Log(LogLevel::Error, "effect pass %d failed to link: %s", pass, log);
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

GLuint BuildPass(const EffectPassSource& source, int pass) {
    const GLuint vertex = CompileStage(GL_VERTEX_SHADER, WrapEffectVertexSource(source.vertex), pass);
    const GLuint fragment = CompileStage(GL_FRAGMENT_SHADER, source.fragment, pass);
    GLuint program = 0;
    if (vertex && fragment) program = LinkPass(vertex, fragment, pass);
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
    return program;
}

void FindParameters(GlEffectPass& pass) {
    glUseProgram(pass.program);
    pass.flip = glGetUniformLocation(pass.program, "u_effectFlip");
    for (int i = 0; i < kEffectParameterCount; ++i) {
        const auto parameter = static_cast<EffectParameter>(i);
        pass.parameters[i] = glGetUniformLocation(pass.program, EffectParameterName(parameter));
    }
    for (int stage = 0; stage < kEffectStages; ++stage) {
        const GLint sampler = pass.parameters[static_cast<int>(EffectTexture(stage))];
        if (sampler >= 0) glUniform1i(sampler, stage);
    }
}

}  // namespace

std::string WrapEffectVertexSource(const std::string& source) {
    std::string body = source;
    std::string version = "#version 330 core\n";
    const size_t start = body.find_first_not_of(" \t\r\n");
    if (start != std::string::npos && body.compare(start, 8, "#version") == 0) {
        const size_t end = body.find('\n', start);
        version = body.substr(0, end == std::string::npos ? body.size() : end + 1);
        body = end == std::string::npos ? std::string() : body.substr(end + 1);
    }
    return version + "#define main effect_main\n" + body +
           "\n#undef main\n"
           "uniform float u_effectFlip;\n"
           "void main() {\n"
           "    effect_main();\n"
           "    gl_Position.y *= u_effectFlip;\n"
           "    gl_Position.z = 2.0 * gl_Position.z - gl_Position.w;\n"
           "}\n";
}

GlEffect::~GlEffect() {
    for (const GlEffectPass& pass : passes) queue->Push(DeleteQueue::Kind::Program, pass.program);
}

GlEffect* EnsureEffect(DeviceEffect& effect, uint64_t device,
                       const std::shared_ptr<DeleteQueue>& queue) {
    auto* object = dynamic_cast<GlEffect*>(effect.backend.get());
    if (object && object->device == device) return object->failed ? nullptr : object;
    CheckGlThread("EnsureEffect");
    auto fresh = std::make_unique<GlEffect>(device, queue);
    for (int i = 0; i < effect.PassCount(); ++i) {
        GlEffectPass pass;
        pass.program = BuildPass(effect.Pass(i), i);
        if (pass.program == 0) {
            fresh->failed = true;
            break;
        }
        FindParameters(pass);
        fresh->passes.push_back(pass);
    }
    object = fresh.get();
    effect.backend = std::move(fresh);
    return object->failed ? nullptr : object;
}

}  // namespace platform::gl
