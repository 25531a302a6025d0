// What a particle effect file ("psys") describes: how particles are emitted, move, turn, grow,
// fade and change colour, the texture they show and the named play lengths (presets). The file
// is little-endian: a fixed block of 144 bytes laid out as ParticleBlock, then the texture
// name (u32 length and bytes), u32 colour-key count and 20-byte keys (time, a, r, g, b), u32
// preset count and presets (name, f32 duration, u8 loop).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "graphics/math/color.h"
#include "graphics/math/vec3.h"

// A relative variance v gives value x (1 + v r), an absolute one value + v r, with r drawn in
// [-1, 1] for each use.
struct ParticleBlock {
    int32_t emissionCount = 0;  // particles made per emission
    uint32_t unused4 = 0;
    float emissionPeriod = 0;  // seconds between emissions
    float rotationFactor = 0;  // multiplies the rotation period
    float emissionStart = 0;   // where the emission window opens within the cycle
    float emissionLength = 0;
    float life = 0, lifeVariance = 0;
    float speed = 0, speedVariance = 0;
    float size = 0, sizeVariance = 0;
    float rotationPeriod = 0, rotationPeriodVariance = 0;
    float startAngle = 0, startAngleVariance = 0;  // radians
    int32_t emitterMode = 0;                       // read, kept, not used
    float unused68[6] = {};
    float polarAngle = 0, polarVariance = 0;  // from +y, absolute variance
    float azimuth = 0, azimuthVariance = 0;   // absolute variance
    Vec3 direction;                           // read, kept, not used
    Vec3 acceleration;
    float spread = 0;  // read, kept, not used
    float fadeIn = 0, fadeOut = 0;
};

static_assert(sizeof(ParticleBlock) == 144 && offsetof(ParticleBlock, emitterMode) == 64 &&
              offsetof(ParticleBlock, polarAngle) == 92 &&
              offsetof(ParticleBlock, direction) == 108 && offsetof(ParticleBlock, fadeOut) == 140);

struct ParticleColorKey {
    float time = 0;  // 0..1 of the particle's life
    Color color;
};

struct ParticlePreset {
    std::string name;
    float duration = 0;  // seconds
    bool loop = false;
};

struct ParticleDefinition : ParticleBlock {
    std::string texture;
    std::vector<ParticleColorKey> keys;  // times never decrease
    std::vector<ParticlePreset> presets;
};

// Reads a whole psys file. A count or length past the end, colour keys out of time order or an
// emission count outside 0..kMaxEmissionCount fail with the reason and leave `out` empty (an
// effect that never emits).
constexpr int32_t kMaxEmissionCount = 16384;
bool ReadParticleDefinition(std::span<const uint8_t> bytes, ParticleDefinition& out,
                            std::string& error);
// The file of a definition, for the data builder and the tests.
std::vector<uint8_t> WriteParticleDefinition(const ParticleDefinition& definition);
