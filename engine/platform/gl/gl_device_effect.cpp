// Drawing through a shader effect with the OpenGL device: the pass's program, the effect's
// parameter values and textures, and the device's own depth, blend and cull states.
#include <epoxy/gl.h>

#include "platform/gl/gl_device.h"
#include "platform/gl/gl_effects.h"
#include "platform/gl/gl_state_cache.h"
#include "platform/gl/gl_thread.h"

namespace platform::gl {

bool GlRenderDevice::PrepareEffect(DeviceEffect& effect) {
    CheckGlThread("BeginEffect");
    return EnsureEffect(effect, m_id, m_queue) != nullptr;
}

GlBuffer* GlRenderDevice::PrepareEffectDraw(DeviceEffect& effect, int index) {
    GlEffect* compiled = EnsureEffect(effect, m_id, m_queue);
    if (compiled == nullptr || index >= static_cast<int>(compiled->passes.size())) return nullptr;
    FixedState state = MakeFixedState();
    // Clip planes work on the fixed-function programs' world positions, which an effect's
    // vertex program does not write.
    state.clipMask = 0;
    m_cache->Apply(state);
    m_fixedStale = true;  // the next fixed-function draw applies its own clip planes again
    const GlEffectPass& pass = compiled->passes[index];
    if (m_currentProgram != pass.program) {
        glUseProgram(pass.program);
        m_currentProgram = pass.program;
    }
    glUniform1f(pass.flip, m_flipped ? -1.0f : 1.0f);
    for (int i = 0; i < kEffectParameterCount; ++i) {
        const GLint location = pass.parameters[i];
        if (location < 0) continue;
        const auto parameter = static_cast<EffectParameter>(i);
        if (parameter == EffectParameter::Color) {
            glUniform4fv(location, 1, effect.Color());
        } else if (const float* matrix = effect.Matrix(parameter)) {
            glUniformMatrix4fv(location, 1, GL_FALSE, matrix);
        }
    }
    for (int stage = 0; stage < kEffectStages; ++stage) {
        if (pass.parameters[static_cast<int>(EffectTexture(stage))] >= 0) {
            BindUnit(stage, effect.Texture(stage).get());
        }
    }
    return BindVertices();
}

}  // namespace platform::gl
