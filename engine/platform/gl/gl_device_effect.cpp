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
    return CompiledEffect(effect) != nullptr;
}

GlEffect* GlRenderDevice::CompiledEffect(DeviceEffect& effect) {
    const BackendObject* before = effect.backend.get();
    GlEffect* compiled = EnsureEffect(effect, m_id, m_queue);
    // Building binds each pass's program to find its parameters, whether or not a pass then
    // draws.
    if (effect.backend.get() != before) m_currentProgram = 0;
    return compiled;
}

GlBuffer* GlRenderDevice::PrepareEffectDraw(DeviceEffect& effect, int index) {
    GlEffect* compiled = CompiledEffect(effect);
    if (compiled == nullptr || index >= static_cast<int>(compiled->passes.size())) return nullptr;
    // The effect's textures are read through the stages' samplers too. The other states stay
    // dirty for the next draw with the stage states.
    if (m_states.Dirty() & kDirtySamplers) {
        ApplySamplers();
        m_states.ClearDirty(kDirtySamplers);
    }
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
