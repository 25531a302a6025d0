/*
 * Pairs a named shader with a fresh copy of its effect; a failed load or a shader without an
 * effect leaves that copy null.
 */
#include "graphics/model/shader_holder.h"

void cShaderHolder::Set(const std::string& name) {
    m_resource.Load(name);
    cShaderEffect* effect = m_resource ? m_resource->GetEffect() : nullptr;
    m_effect = effect ? SharedPtr<cShaderEffect>(new cShaderEffect(*effect))
                      : SharedPtr<cShaderEffect>();
}

void cShaderHolder::Clear() {
    m_resource = ResourceHandle<cShaderResource>();
    m_effect = SharedPtr<cShaderEffect>();
}
