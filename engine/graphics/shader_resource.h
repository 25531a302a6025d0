// Resource type "shader" (extension "fx"): one shader effect; model instances draw through
// copies of it.
#pragma once

#include <memory>
#include <string>

#include "core/resources/resource.h"
#include "graphics/shader_effect.h"

class cShaderResource : public cTypedResource<cShaderResource> {
public:
    static constexpr const char* kLookupWord = "shader";

    using cTypedResource::cTypedResource;

    bool Load() override;
    bool Unload() override;
    const char* GetTypeName() override { return "shader"; }

    // Null until loaded.
    cShaderEffect* GetEffect() const { return m_effect.get(); }

private:
    std::unique_ptr<cShaderEffect> m_effect;
};

void RegisterShaderResourceType();

// The shader resource of that name with one more reference, loaded on its first; null (and
// reported as "shader[name] not found") when there is none.
cShaderResource* GetShader(const std::string& name);
