#include "graphics/graphics.h"
#include "graphics/particles/particle_resource.h"
#include "graphics/shader_resource.h"
#include "graphics/texture_resource.h"

void RegisterGraphicsResourceTypes() {
    RegisterTextureResourceTypes();
    RegisterShaderResourceType();
    RegisterParticleResourceType();
}
