// The rectangle of the back buffer a camera draws into, in pixels from the top-left corner,
// with the depth range the projected z is mapped onto.
#pragma once

#include <cstdint>

struct Viewport {
    uint32_t x = 0;
    uint32_t y = 0;
    uint32_t width = 0;
    uint32_t height = 0;
    float minZ = 0.0f;
    float maxZ = 1.0f;
};
