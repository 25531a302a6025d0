// One particle of an effect: born at the emitter with randomised life, speed, size and turn,
// it drifts, turns, fades in and out and runs through the colour keys, and keeps the four
// corners of its camera-facing quad ready for drawing.
#pragma once

#include <cstdint>

#include "graphics/math/matrix.h"
#include "graphics/math/vec3.h"
#include "graphics/particles/particle_definition.h"

// The text and particle vertex: position, packed ARGB colour, one texture coordinate pair.
struct ParticleVertex {
    float x = 0, y = 0, z = 0;
    uint32_t color = 0xffffffff;
    float u = 0, v = 0;
};
static_assert(sizeof(ParticleVertex) == 24);

class cParticle {
public:
    // `spawn` is the emitter's placement at birth; `displacement` how far the emitter moved
    // since the emission before (zero for a resting emitter).
    cParticle(const ParticleDefinition& definition, const Matrix& spawn, const Vec3& displacement);

    // Advances by dt and faces the quad along the given camera view. False once the particle's
    // life is over.
    bool Update(float dt, const Matrix& view);

    const ParticleVertex* GetVertices() const { return m_vertices; }
    float GetAge() const { return m_age; }
    float GetLife() const { return m_life; }
    float GetAngle() const { return m_angle; }
    float GetSize() const { return m_size; }
    uint32_t GetColor() const { return m_color; }
    Vec3 GetPosition() const { return m_spawnPosition + m_offset; }
    // Along the emitter's axes at birth, in units a second.
    const Vec3& GetVelocity() const { return m_velocity; }

private:
    // Where in its life the colour keys see the particle (0..1, beyond 1 past the last key).
    float KeyTime() const;
    void UpdateColor();
    void UpdateCorners(float half, const Matrix& view);

    const ParticleDefinition* m_definition;
    Matrix m_spawnMatrix;  // the emitter's orientation at birth, translation cleared
    Vec3 m_spawnPosition;
    Vec3 m_offset;  // travelled since birth
    Vec3 m_velocity;
    ParticleVertex m_vertices[4];
    uint32_t m_color = 0xffffffff;
    size_t m_key = 0;           // the colour key ahead
    size_t m_previousKey = 0;   // the one passed last
    float m_angle = 0;          // radians
    float m_rotationSpeed = 0;  // radians per second
    float m_speed = 0;
    float m_size = 0;
    float m_age = 0;
    float m_life = 0;
};
