// The shader resource a model names, held by one reference, with the instance's own copy of
// its effect (copies of an instance share that copy).
#pragma once

#include <string>

#include "core/resources/resource_handle.h"
#include "core/shared_ptr.h"
#include "graphics/shader_resource.h"

class cShaderHolder {
public:
    // Looks the shader up (an unknown name is logged, and the instance draws without effect)
    // and makes the effect a new copy of the shader's.
    void Set(const std::string& name);
    void Clear();
    bool HasEffect() const { return m_effect.get() != nullptr; }
    cShaderEffect* GetEffect() const { return m_effect.get(); }

private:
    ResourceHandle<cShaderResource> m_resource;
    SharedPtr<cShaderEffect> m_effect;
};
