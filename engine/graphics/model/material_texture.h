// The texture of one material stage: the texture resource (one reference) and what it binds.
#pragma once

#include <memory>
#include <string>

namespace platform {
class DeviceTexture;
}

class cShaderEffect;

class cMaterialTexture {
public:
    cMaterialTexture() = default;
    // Looks the lower-cased name up; an empty or unknown name gives no texture.
    static cMaterialTexture Find(const std::string& name);

    const std::string& GetName() const { return m_name; }
    bool IsEmpty() const { return m_texture == nullptr; }

    // Binds the texture to the stage with the offset in its texture transform.
    void Apply(int stage, float offsetU, float offsetV) const;
    // A stage without texture: stage 0 reads white, higher stages are switched off.
    static void ApplyNone(int stage);

private:
    std::string m_name;
    std::shared_ptr<platform::DeviceTexture> m_texture;
};
