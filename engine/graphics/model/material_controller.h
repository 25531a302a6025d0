// One material of a model instance: its triangle range, its texture offset and one texture per
// stage that the model's material names, each texture resource held by one reference.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/resources/resource_handle.h"
#include "graphics/model/model_records.h"
#include "graphics/texture_resource.h"

class cShaderEffect;

class cMaterialController {
public:
    // Looks every named texture up in lower case; an empty or unknown name leaves the stage
    // without texture.
    explicit cMaterialController(const ModelMaterial& material);
    virtual ~cMaterialController() = default;
    cMaterialController(const cMaterialController&) = default;
    cMaterialController& operator=(const cMaterialController&) = default;

    // The name of the stage's texture resource; empty out of range or without texture.
    std::string GetTextureName(int stage) const;
    // Replaces the texture of a stage within the material's list (a reduced variant, a render
    // target); the resource held for the stage stays.
    void SetTexture(int stage, cTexture* texture);
    void SetTextureOffset(float u, float v);
    // Fixed-function drawing: every stage of the list, then the stages past it turned off.
    void ApplyStages() const;
    // Through the effect's stage parameters; without an effect, ApplyStages.
    void ApplyToEffect(cShaderEffect* effect) const;

    const std::vector<cTexture*>& GetTextures() const { return m_textures; }

    uint32_t startIndex = 0;
    uint32_t triangleCount = 0;
    float offsetU = 0.0f;
    float offsetV = 0.0f;

private:
    std::vector<ResourceHandle<cTextureResource>> m_resources;
    std::vector<cTexture*> m_textures;
};
