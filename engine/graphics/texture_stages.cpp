/*
 * Binds a list of textures to stages by index, either on the device or through an effect. Without
 * an effect, stages past the end of the list are turned off.
 */
#include "graphics/texture_stages.h"

#include "graphics/graphics.h"
#include "graphics/shader_effect.h"
#include "graphics/texture.h"

void ApplyTextureStages(const std::vector<cTexture*>& textures, TextureOffset offset) {
    const int count = static_cast<int>(textures.size());
    for (int stage = 0; stage < count && stage < cGraphics::kStageCount; ++stage) {
        if (textures[stage]) {
            textures[stage]->Apply(stage, offset.u, offset.v);
        } else if (stage == 0) {
            // An empty texture replaces what stage 0 held, since DisableStage ignores that stage.
            cTexture().Apply(0);
        } else {
            DisableStage(stage);
        }
    }
    for (int stage = count; stage < cGraphics::kStageCount; ++stage) DisableStage(stage);
}

void ApplyTextureStagesToEffect(cShaderEffect* effect, const std::vector<cTexture*>& textures,
                                TextureOffset offset) {
    if (effect == nullptr) {
        ApplyTextureStages(textures, offset);
        return;
    }
    // Null entries are passed on with the identity matrix, and stages past the list are not
    // touched here.
    for (int stage = 0; stage < static_cast<int>(textures.size()); ++stage) {
        const cTexture* texture = textures[stage];
        effect->SetStageTexture(stage, texture,
                                texture ? texture->MatrixWithOffset(offset.u, offset.v)
                                        : kIdentityMatrix);
    }
}
