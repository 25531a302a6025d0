/*
 * Turns a model material into per-stage textures and passes them, with the texture offset, to the
 * drawing code. The constructor loads the resources and takes their texture pointers; SetTexture
 * may later swap a pointer, and both apply methods read the pointers rather than the resources.
 */
#include "graphics/model/material_controller.h"

#include "core/strings.h"
#include "graphics/texture_stages.h"

cMaterialController::cMaterialController(const ModelMaterial& material)
    : startIndex(material.startIndex), triangleCount(material.triangleCount) {
    // Both lists get one entry per texture name, so a stage number indexes either of them, and
    // stages that fail to load keep their place as null.
    m_resources.resize(material.textureNames.size());
    m_textures.resize(material.textureNames.size(), nullptr);
    for (size_t i = 0; i < material.textureNames.size(); ++i) {
        m_resources[i].Load(ToLower(material.textureNames[i]));
        if (m_resources[i]) m_textures[i] = m_resources[i]->GetTexture();
    }
}

std::string cMaterialController::GetTextureName(int stage) const {
    // The sign is tested before the cast, because a negative stage would turn into a huge size_t.
    if (stage < 0 || size_t(stage) >= m_resources.size() || !m_resources[size_t(stage)]) return {};
    return m_resources[size_t(stage)]->GetName();
}

void cMaterialController::SetTexture(int stage, cTexture* texture) {
    if (stage < 0 || size_t(stage) >= m_textures.size()) return;
    // This is a plain pointer without a reference, so the caller must keep the texture alive while
    // it is set here. GetTextureName goes on reporting the resource loaded at construction.
    m_textures[size_t(stage)] = texture;
}

void cMaterialController::SetTextureOffset(float u, float v) {
    offsetU = u;
    offsetV = v;
}

namespace {

// A material that names no texture still has a stage 0 without texture, which reads white
// rather than whatever the previous draw left bound.
const std::vector<cTexture*>& StageTextures(const std::vector<cTexture*>& textures) {
    // Static, because the function returns a reference that has to outlive the call.
    static const std::vector<cTexture*> kStageZeroOnly{nullptr};
    return textures.empty() ? kStageZeroOnly : textures;
}

}  // namespace

void cMaterialController::ApplyStages() const {
    ApplyTextureStages(StageTextures(m_textures), TextureOffset{offsetU, offsetV});
}

void cMaterialController::ApplyToEffect(cShaderEffect* effect) const {
    ApplyTextureStagesToEffect(effect, StageTextures(m_textures), TextureOffset{offsetU, offsetV});
}
