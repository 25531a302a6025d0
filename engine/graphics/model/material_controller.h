// One material of a model instance: its triangle range, its texture offset and one texture per
// stage that the model's material names.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "graphics/model/model_records.h"
#include "graphics/model/material_texture.h"

class cShaderEffect;

class cMaterialController {
public:
    // Looks every named texture up in lower case; an empty or unknown name leaves the stage
    // without texture.
    explicit cMaterialController(const ModelMaterial& material);
    virtual ~cMaterialController() = default;
    cMaterialController(const cMaterialController&) = default;
    cMaterialController& operator=(const cMaterialController&) = default;
    cMaterialController(cMaterialController&&) = default;
    cMaterialController& operator=(cMaterialController&&) = default;

    // The stage's texture resource name; empty out of range.
    std::string GetTextureName(int stage) const;
    // Replaces the texture of a stage within the material's list.
    void SetTexture(int stage, const cMaterialTexture& texture);
    void SetTextureOffset(float u, float v);
    // Fixed-function drawing: every stage of the list, then the stages past it disabled. Stage 0
    // without a texture reads white instead of what the previous draw left there.
    void ApplyStages() const;
    void ApplyToEffect(cShaderEffect* effect) const;

    uint32_t startIndex = 0;
    uint32_t triangleCount = 0;
    float offsetU = 0.0f;
    float offsetV = 0.0f;

private:
    std::vector<cMaterialTexture> m_textures;
};
