#include "graphics/model/material_controller.h"

namespace {

constexpr int kStageCount = 8;

}  // namespace

cMaterialController::cMaterialController(const ModelMaterial& material)
    : startIndex(material.startIndex), triangleCount(material.triangleCount) {
    m_textures.reserve(material.textureNames.size());
    for (const std::string& name : material.textureNames) {
        m_textures.push_back(cMaterialTexture::Find(name));
    }
}

std::string cMaterialController::GetTextureName(int stage) const {
    if (stage < 0 || size_t(stage) >= m_textures.size()) return {};
    return m_textures[size_t(stage)].GetName();
}

void cMaterialController::SetTexture(int stage, const cMaterialTexture& texture) {
    if (stage < 0 || size_t(stage) >= m_textures.size()) return;
    m_textures[size_t(stage)] = texture;
}

void cMaterialController::SetTextureOffset(float u, float v) {
    offsetU = u;
    offsetV = v;
}

void cMaterialController::ApplyStages() const {
    int stage = 0;
    for (; size_t(stage) < m_textures.size() && stage < kStageCount; ++stage) {
        const cMaterialTexture& texture = m_textures[size_t(stage)];
        if (texture.IsEmpty()) {
            cMaterialTexture::ApplyNone(stage);
        } else {
            texture.Apply(stage, offsetU, offsetV);
        }
    }
    for (; stage < kStageCount; ++stage) cMaterialTexture::ApplyNone(stage);
}

void cMaterialController::ApplyToEffect(cShaderEffect* effect) const {
    if (effect == nullptr) ApplyStages();
}
