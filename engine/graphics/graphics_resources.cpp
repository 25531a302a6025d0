#include "graphics/graphics.h"
#include "graphics/texture_resource.h"

void RegisterGraphicsResourceTypes() {
    RegisterTextureResourceTypes();
}
