/*
 * Turns each pass of an effect into a linked GL program and keeps the result in the effect's
 * backend slot. EnsureEffect wraps a pass's vertex source, builds the program and looks up its
 * uniforms; later calls for the same device get the stored object back. A failed build is stored
 * as well, so a broken effect is not compiled again at every request.
 */
#include "platform/gl/gl_effects.h"

#include <string>

#include "platform/gl/gl_compile.h"
#include "platform/gl/gl_thread.h"

namespace platform::gl {
namespace {

// Leaves the pass's program bound, because glUniform1i writes to the current program. A caller
// that tracks the bound program must forget its value afterwards.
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
    // GLSL wants the version line ahead of other code, so it is split off and the define goes
    // after it. For "\n#version 150\nin vec4 p;" start is 1, version ends after "150\n" and body
    // is "in vec4 p;".
    if (start != std::string::npos && body.compare(start, 8, "#version") == 0) {
        const size_t end = body.find('\n', start);
        version = body.substr(0, end == std::string::npos ? body.size() : end + 1);
        body = end == std::string::npos ? std::string() : body.substr(end + 1);
    }
    // The depth line works before the divide by w: with w = 1, depth 0 becomes -1, 0.5 becomes 0
    // and 1 stays 1.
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
        pass.program = BuildProgram(WrapEffectVertexSource(effect.Pass(i).vertex),
                                    effect.Pass(i).fragment, "effect pass " + std::to_string(i));
        // Passes already built stay in the list, so the destructor still queues their programs.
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
