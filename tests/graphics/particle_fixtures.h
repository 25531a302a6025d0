// Particle definitions for the particle tests: no variance anywhere, so every particle of a
// definition is the same and the results do not depend on the random numbers.
#pragma once

#include <string>

#include "graphics/particles/particle_definition.h"

namespace particle_test {

// One particle per emission every `period` seconds, living `life` seconds, emitted over the
// whole of every cycle, standing still, size 10; one preset "main" of the given duration.
inline ParticleDefinition Steady(float period, float life, float duration, bool loop) {
    ParticleDefinition d;
    d.emissionCount = 1;
    d.emissionPeriod = period;
    d.emissionStart = 0;
    d.emissionLength = duration > 0 ? duration : 1;
    d.life = life;
    d.size = 10;
    d.rotationFactor = 1;
    d.presets = {{"main", duration, loop}};
    return d;
}

}  // namespace particle_test
