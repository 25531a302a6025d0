// How a material's textures reach the stages: each texture with the material's texture
// offset (applied through a copy of its matrix, as textures are shared between materials),
// empty slots and the stages after the list turned off. Stage 0 without a texture binds none,
// so it reads opaque white instead of whatever the previous draw left there.
#pragma once

#include <vector>

class cTexture;
class cShaderEffect;

struct TextureOffset {
    float u = 0.0f, v = 0.0f;
};

void ApplyTextureStages(const std::vector<cTexture*>& textures, TextureOffset offset);
// Through the effect's stage parameters (stages 0..3) when there is an effect, else the
// stages as above.
void ApplyTextureStagesToEffect(cShaderEffect* effect, const std::vector<cTexture*>& textures,
                                TextureOffset offset);
