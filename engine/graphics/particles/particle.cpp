/*
 * Draws a particle's random properties once, at birth, and from then on steps it deterministically
 * from the definition. The constructor fixes life, angle, turn rate, size, speed, velocity and a
 * starting offset. Each Update then takes the fade from the current age, advances age, velocity,
 * offset and angle, and rebuilds the quad's corners and colour from the results. Motion is kept
 * relative to the birth placement, so an emitter that moves on does not drag its living particles
 * along.
 */
#include "graphics/particles/particle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "graphics/math/color.h"
#include "graphics/math/math_helpers.h"

namespace {

constexpr float kNoTurn = 0.00001f;

// Uniform in [-1, 1], drawn anew for each use.
float Spread() {
    return 2.0f * Random01() - 1.0f;
}

// The variance scales the value: 2 with variance 0.25 gives 1.5 to 2.5, and 0 stays 0 whatever the
// variance.
float Relative(float value, float variance) {
    return value * (1.0f + variance * Spread());
}

float Absolute(float value, float variance) {
    return value + variance * Spread();
}

Vec3 Normalised(Vec3 v) {
    v.Normalize();
    return v;
}

Vec3 Column(const Matrix& m, int column) {
    return {m.m[0][column], m.m[1][column], m.m[2][column]};
}

// p (w = 1) times m, with the arithmetic of TransformPoint, here so that the per-particle
// update inlines it.
Vec3 Transformed(const Vec3& p, const Matrix& m) {
    return {p.x * m._11 + p.y * m._21 + p.z * m._31 + m._41,
            p.x * m._12 + p.y * m._22 + p.z * m._32 + m._42,
            p.x * m._13 + p.y * m._23 + p.z * m._33 + m._43};
}

}  // namespace

// The definition is kept by address and read again at every Update, so it must outlive the
// particle.
cParticle::cParticle(const ParticleDefinition& definition, const Matrix& spawn,
                     const Vec3& displacement)
    : m_definition(&definition), m_spawnMatrix(spawn), m_spawnPosition(spawn.Translation()) {
    // Transformed adds the translation row, so leaving it in would add the spawn position to the
    // offset at every Update.
    m_spawnMatrix.SetRow(3, Vec3{});
    const float uv[4][2] = {{1, 1}, {1, 0}, {0, 0}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        m_vertices[i].u = uv[i][0];
        m_vertices[i].v = uv[i][1];
    }
    m_life = Relative(definition.life, definition.lifeVariance);
    m_angle = Relative(definition.startAngle, definition.startAngleVariance);
    const float turn = definition.rotationFactor *
                       Relative(definition.rotationPeriod, definition.rotationPeriodVariance);
    // The turn value is the seconds for half a revolution: 2 gives pi/2 radians a second. A
    // negative one turns the other way, and one near zero means no turning instead of a huge
    // speed.
    m_rotationSpeed = std::fabs(turn) < kNoTurn ? 0.0f : std::numbers::pi_v<float> / turn;

    const float theta = Absolute(definition.polarAngle, definition.polarVariance);
    const float phi = Absolute(definition.azimuth, definition.azimuthVariance);
    Vec3 direction(std::sin(theta) * std::cos(phi), std::cos(theta),
                   std::sin(theta) * std::sin(phi));
    if (displacement == Vec3{}) {
        // Particles of a resting emitter never head downwards.
        direction.y = std::fabs(std::cos(theta));
    } else {
        // The sum of two unit vectors is not normalised again, so its length runs from 0 when they
        // oppose to 2 when they agree, and scales the velocity.
        direction = Normalised(displacement) + Normalised(direction);
    }
    m_size = Relative(definition.size, definition.sizeVariance);
    m_speed = 10.0f * Relative(definition.speed, definition.speedVariance);
    m_velocity = m_speed * direction;

    // The particles of one emission spread over the time and path since the one before.
    const float b = Spread();
    const float period = definition.emissionPeriod;
    // One b serves both terms, so time and path shift together: b = 0.5, period 0.2 and velocity x
    // 10 start the particle 1 unit along x plus half the displacement.
    m_offset = Vec3(m_velocity.x * b * period, 0.0f, m_velocity.z * b * period) + b * displacement;
}

bool cParticle::Update(float dt, const Matrix& view) {
    const ParticleDefinition& d = *m_definition;
    float fade = 1.0f;
    if (m_age < d.fadeIn) {
        fade = m_age / d.fadeIn;
    } else if (m_age > m_life - d.fadeOut) {
        fade = (m_life - m_age) / d.fadeOut;
    }
    // The fade uses the age before this step, so with a fade-in the first Update gives a quad of
    // zero size.
    fade = fade > 0.0f ? std::min(fade, 1.0f) : 0.0f;  // NaN too

    m_age += dt;
    m_velocity = m_velocity + (dt * 10.0f * m_speed) * d.acceleration;
    // Velocity is advanced first, so this step already moves with the new one; the matrix turns it
    // from the emitter's axes at birth into the world's.
    m_offset = m_offset + Transformed(dt * m_velocity, m_spawnMatrix);
    m_angle += dt * m_rotationSpeed;

    // Fading shrinks the quad and leaves the colour's alpha alone.
    UpdateCorners(fade * m_size * 0.5f, view);
    UpdateColor();
    return m_age < m_life;
}

void cParticle::UpdateCorners(float half, const Matrix& view) {
    Vec3 right = half * Column(view, 0);
    Vec3 up = half * Column(view, 1);
    if (m_angle != 0.0f) {
        const Matrix turn = MatrixRotationAxis(Column(view, 2), m_angle);
        // The turn is linear, so turning the two half axes turns all four corners.
        right = Transformed(right, turn);
        up = Transformed(up, turn);
    }
    const Vec3 centre = m_offset + m_spawnPosition;
    // This order must match the texture coordinates set in the constructor: the first corner has
    // (1, 1), the third (0, 0).
    const Vec3 corners[4] = {centre - right - up, centre - right + up, centre + right + up,
                             centre + right - up};
    for (int i = 0; i < 4; ++i) {
        m_vertices[i].x = corners[i].x;
        m_vertices[i].y = corners[i].y;
        m_vertices[i].z = corners[i].z;
    }
}

float cParticle::KeyTime() const {
    const ParticleDefinition& d = *m_definition;
    // The longest life an emission can give, when this one fell short of the definition's.
    const float span = d.life > m_life ? d.life + d.lifeVariance : m_life;
    return span > 0.0f ? m_age / span : 1.0f;
}

void cParticle::UpdateColor() {
    const std::vector<ParticleColorKey>& keys = m_definition->keys;
    // Past the last key the colour stays what the call that passed it gave the vertices.
    if (keys.empty() || m_key >= keys.size()) return;
    const float t = KeyTime();
    while (m_key < keys.size() && t > keys[m_key].time) m_previousKey = m_key++;
    Color color = keys[m_previousKey].color;
    // Before the first key is passed both indices are 0, and the first key's colour is used as it
    // is.
    if (m_key < keys.size() && m_key != m_previousKey) {
        const ParticleColorKey& from = keys[m_previousKey];
        const ParticleColorKey& to = keys[m_key];
        const float gap = to.time - from.time;
        const float f = gap > 0.0f ? std::clamp(1.0f - (to.time - t) / gap, 0.0f, 1.0f) : 1.0f;
        color = Color{from.color.a + (to.color.a - from.color.a) * f,
                      from.color.r + (to.color.r - from.color.r) * f,
                      from.color.g + (to.color.g - from.color.g) * f,
                      from.color.b + (to.color.b - from.color.b) * f};
    }
    m_color = ColorToArgb(color);
    for (ParticleVertex& vertex : m_vertices) vertex.color = m_color;
}
