// Pick ray: an origin and a direction whose length is the reach, so a ray also stands for
// the segment from origin to origin + direction.
#pragma once

#include "graphics/math/vec3.h"

struct Ray {
    Vec3 origin;
    Vec3 direction;
};
