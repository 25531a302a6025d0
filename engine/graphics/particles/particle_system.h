// One running particle effect at a world placement: it plays a preset of its definition,
// emits particles in the definition's emission window while playing, ages them, and draws
// their camera-facing quads in one indexed draw over the graphics device's shared quad index
// buffer (in several when there are more quads than one draw addresses), holding at most 65536
// particles whatever its definition asks. Update and Render on the main thread; building one
// is safe on any thread.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "graphics/math/matrix.h"
#include "graphics/particles/depth_order.h"
#include "graphics/particles/particle.h"
#include "graphics/vertex_buffer.h"

class cModelController;
class cTextureResource;

class cParticleSystem {
public:
    // The definition must outlive the system (its resource keeps it).
    explicit cParticleSystem(const ParticleDefinition& definition);
    virtual ~cParticleSystem();
    cParticleSystem(const cParticleSystem&) = delete;
    cParticleSystem& operator=(const cParticleSystem&) = delete;

    // Starts the named preset (living particles stay); an unknown name does nothing.
    void Play(const std::string& name);
    // A looping effect ends one full duration later, emitting meanwhile.
    void StopLooping();
    void SetWorldMatrix(const Matrix& world) { m_world = world; }
    // Particles start inside the model instance (on its outline when surface only), found by
    // rays from the rim of its box towards its origin, instead of at the placement; null: at
    // the placement. The owner keeps the instance alive.
    void SetEmitterModel(const cModelController* model) { m_emitterModel = model; }
    void SetSurfaceOnly(bool surfaceOnly) { m_surfaceOnly = surfaceOnly; }

    // Emits, ages and faces the particles along the view of the camera applied last.
    void Update(float dt);
    void Render();

    bool IsPlaying() const { return m_playing; }
    bool IsLooping() const { return m_looping; }
    // What a scene object's particle visual animates: the loop flag, the effect's duration and
    // the time it has left (a scene's "speed" sets both times).
    void SetLooping(bool looping) { m_looping = looping; }
    float GetDuration() const { return m_duration; }
    float GetTimeLeft() const { return m_timeLeft; }
    void SetDurationAndTimeLeft(float seconds) { m_duration = m_timeLeft = seconds; }
    // The living particles in draw order; the pointers hold until the next Update.
    std::vector<const cParticle*> GetParticles() const;
    const cVertexBuffer& GetVertexBuffer() const { return m_vertices; }

private:
    struct Preset {
        float duration = 0;
        bool loop = false;
    };

    bool EmissionDue() const;
    // Particles one emission makes: the definition's count, as far as the system has room.
    size_t EmissionSize() const;
    void Emit();
    void Add(const cParticle& particle);
    void Clear();
    void EmitOnModel();
    void UpdateParticles(float dt, const Matrix& view);
    void SortByDepth();
    void FillVertices();

    // The particles live by value in reused slots, so that a frame allocates nothing and they
    // lie in one block of memory; the draw order is a list of slots.
    std::vector<cParticle> m_store;
    std::vector<bool> m_alive;      // per slot
    std::vector<float> m_depths;    // per slot, as the last update left it
    std::vector<uint32_t> m_free;   // slots of particles that died
    std::vector<uint32_t> m_order;  // living slots, in draw order
    std::vector<DepthKey> m_keys;   // the sort's input, kept to reuse its memory
    cDepthOrder m_depthOrder;
    const cModelController* m_emitterModel = nullptr;
    float m_timeLeft = 0;
    float m_cycleTime = 0;
    float m_emissionTimer = 0;
    float m_duration = 0;
    std::map<std::string, Preset> m_presets;
    bool m_playing = false;
    bool m_looping = false;
    cTextureResource* m_texture = nullptr;  // one reference held; may be null
    bool m_surfaceOnly = false;
    bool m_previousValid = false;
    const ParticleDefinition* m_definition;
    Matrix m_world = kIdentityMatrix;
    Matrix m_previousWorld = kIdentityMatrix;  // the placement at the last emission
    cVertexBuffer m_vertices;
};
