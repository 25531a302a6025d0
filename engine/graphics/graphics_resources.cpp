/*
 * Gathers the registration of the texture, font, shader, model and particle resource types into
 * one call, made in that order.
 */
#include "graphics/graphics.h"
#include "graphics/model/model_resource.h"
#include "graphics/particles/particle_resource.h"
#include "graphics/shader_resource.h"
#include "graphics/text/font_resource.h"
#include "graphics/texture_resource.h"

void RegisterGraphicsResourceTypes() {
    RegisterTextureResourceTypes();
    RegisterFontResourceType();
    RegisterShaderResourceType();
    RegisterModelResourceType();
    RegisterParticleResourceType();
}
