// The particle system file, as a particle resource loads.
#include "graphics/particles/particle_definition.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::InitEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ParticleDefinition definition;
    std::string error;
    ReadParticleDefinition({data, size}, definition, error);
    return 0;
}
