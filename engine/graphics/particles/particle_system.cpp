#include "graphics/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "graphics/graphics.h"
#include "graphics/math/math_helpers.h"
#include "graphics/model/model_controller.h"
#include "graphics/texture.h"
#include "graphics/texture_resource.h"
#include "platform/vertex_format.h"

namespace {

constexpr uint32_t kParticleFormat = platform::kFvfXyz | platform::kFvfDiffuse | platform::kFvfTex1;
// The estimate only sizes the first buffer; more particles grow it.
constexpr float kMostReserved = 16384.0f;
constexpr int kQuadsPerDraw = 16384;
// However the file sets counts, periods and lives, a system never holds more particles.
constexpr size_t kMostParticles = 4 * kQuadsPerDraw;

// Living particles of a steady emission: (life + life variance) x count / period.
unsigned SteadyCount(const ParticleDefinition& d) {
    if (!(d.emissionPeriod > 0.0f)) return 0;
    const float n =
        (d.life + d.lifeVariance) * static_cast<float>(d.emissionCount) / d.emissionPeriod;
    return n > 0.0f ? static_cast<unsigned>(std::min(n, kMostReserved)) : 0u;
}

}  // namespace

cParticleSystem::cParticleSystem(const ParticleDefinition& definition) : m_definition(&definition) {
    const unsigned n = SteadyCount(definition);
    m_vertices.SetFormat(kParticleFormat);
    m_vertices.SetDynamic(true);
    m_vertices.SetCapacity(4 * n);
    m_store.reserve(n);
    m_order.reserve(n);
    for (const ParticlePreset& preset : definition.presets) {
        m_presets[preset.name] = Preset{preset.duration, preset.loop};
    }
    m_texture = GetTexture(definition.texture);
}

cParticleSystem::~cParticleSystem() {
    if (m_texture) m_texture->Release();
}

void cParticleSystem::Play(const std::string& name) {
    const auto preset = m_presets.find(name);
    if (preset == m_presets.end()) return;
    m_playing = true;
    m_emissionTimer = 0;
    m_looping = preset->second.loop;
    m_duration = m_timeLeft = preset->second.duration;
    m_cycleTime = 0;
}

void cParticleSystem::StopLooping() {
    if (m_looping) m_timeLeft = m_duration;
    m_looping = false;
}

void cParticleSystem::Update(float dt) {
    if (!m_playing) return;
    m_cycleTime += dt;
    if (!m_looping) {
        m_timeLeft -= dt;
        if (m_timeLeft < 0) {
            Clear();
            m_playing = false;
            return;
        }
    }
    // Without a length the cycle never wraps.
    if (m_duration > 0 && m_cycleTime > m_duration) {
        m_cycleTime = std::fmod(m_cycleTime, m_duration);
    }
    m_emissionTimer += dt;
    if (EmissionDue()) {
        m_emissionTimer = 0;
        if (m_emitterModel) {
            EmitOnModel();
        } else {
            Emit();
        }
    }
    // The view is copied: the camera that set it may be gone by now.
    const cGraphics* graphics = cGraphics::InstancePointer();
    UpdateParticles(dt, graphics ? graphics->GetLastView() : kIdentityMatrix);
}

bool cParticleSystem::EmissionDue() const {
    const ParticleDefinition& d = *m_definition;
    if (m_emissionTimer < d.emissionPeriod) return false;
    if (!m_looping && !(m_timeLeft - d.life > 0)) return false;
    const float from = m_cycleTime - m_emissionTimer, to = m_cycleTime;
    const float start = d.emissionStart, end = d.emissionStart + d.emissionLength;
    return InRange(start, from, to) || InRange(end, from, to) || InRange(to, start, end);
}

size_t cParticleSystem::EmissionSize() const {
    const size_t count = static_cast<size_t>(std::max(m_definition->emissionCount, 0));
    return std::min(count, kMostParticles - std::min(m_order.size(), kMostParticles));
}

std::vector<const cParticle*> cParticleSystem::GetParticles() const {
    std::vector<const cParticle*> particles;
    particles.reserve(m_order.size());
    for (const uint32_t slot : m_order) particles.push_back(&m_store[slot]);
    return particles;
}

void cParticleSystem::Add(const cParticle& particle) {
    if (m_free.empty()) {
        m_order.push_back(static_cast<uint32_t>(m_store.size()));
        m_store.push_back(particle);
        m_alive.push_back(true);
        m_depths.push_back(0);
        return;
    }
    const uint32_t slot = m_free.back();
    m_free.pop_back();
    m_order.push_back(slot);
    m_store[slot] = particle;
    m_alive[slot] = true;
}

void cParticleSystem::Clear() {
    m_store.clear();
    m_alive.clear();
    m_depths.clear();
    m_free.clear();
    m_order.clear();
}

void cParticleSystem::Emit() {
    if (!m_previousValid) {
        m_previousWorld = m_world;
        m_previousValid = true;
    }
    const Vec3 displacement = m_world.Translation() - m_previousWorld.Translation();
    for (size_t i = 0, n = EmissionSize(); i < n; ++i) {
        Add(cParticle(*m_definition, m_world, displacement));
    }
    m_previousWorld = m_world;
}

void cParticleSystem::EmitOnModel() {
    const cModel* model = m_emitterModel->GetModel();
    const Vec3 extent = model ? model->bounds.Extent() : Vec3{};
    const float radius = std::sqrt(extent.x * extent.x + extent.y * extent.y) / 2.0f;
    const Vec3 placement = m_world.Translation();
    for (size_t i = 0, n = EmissionSize(); i < n; ++i) {
        Vec3 out(RandomFloat(-1, 1), RandomFloat(-1, 1), 0);
        out.Normalize();
        Vec3 hit;
        Vec3 position = placement;
        // From the rim of the model's box towards its origin.
        if (m_emitterModel->Intersect({out * radius, -out * radius}, hit)) {
            float reach = hit.Length();
            if (!m_surfaceOnly) reach = RandomFloat(0, reach);
            position = out * reach + placement;
        }
        Matrix spawn;
        MakeTranslationMatrix(spawn, position);
        Add(cParticle(*m_definition, spawn, Vec3{}));
    }
}

void cParticleSystem::UpdateParticles(float dt, const Matrix& view) {
    // In the order of the store, which the memory reads fastest; the draw order follows.
    for (uint32_t slot = 0; slot < m_store.size(); ++slot) {
        if (!m_alive[slot]) continue;
        cParticle& particle = m_store[slot];
        if (particle.Update(dt, view)) {
            m_depths[slot] = particle.GetVertices()[0].z;
        } else {
            m_alive[slot] = false;
            m_free.push_back(slot);
        }
    }
    m_keys.clear();
    for (const uint32_t slot : m_order) {
        if (m_alive[slot]) m_keys.push_back({m_depths[slot], slot});
    }
    SortByDepth();
}

void cParticleSystem::SortByDepth() {
    // The keys go in in the draw order of the frame before, new particles last, as the
    // particles themselves once did: equal depths (all of them in a flat scene) keep their order.
    m_depthOrder.Sort(m_keys);
    m_order.resize(m_keys.size());
    for (size_t i = 0; i < m_keys.size(); ++i) m_order[i] = m_keys[i].slot;
}

void cParticleSystem::FillVertices() {
    const unsigned count = static_cast<unsigned>(m_order.size()) * 4;
    m_vertices.Resize(count);
    auto* out = static_cast<ParticleVertex*>(m_vertices.Lock(0, 0, true));
    if (out == nullptr) return;
    for (const uint32_t slot : m_order) {
        std::copy_n(m_store[slot].GetVertices(), 4, out);
        out += 4;
    }
    m_vertices.Unlock();
}

void cParticleSystem::Render() {
    cGraphics* graphics = cGraphics::InstancePointer();
    // Nothing to lock or draw without particles.
    if (graphics == nullptr || m_order.empty()) return;
    if (const cTexture* texture = m_texture ? m_texture->GetTexture() : nullptr) {
        texture->Apply(0);
    } else {
        // The quads show their vertex colour, never the texture drawn last.
        cTexture().Apply(0);
    }
    for (int stage = 1; stage < cGraphics::kStageCount; ++stage) DisableStage(stage);
    graphics->SetWorldMatrix(kIdentityMatrix);
    FillVertices();
    m_vertices.Select();
    graphics->GetQuadIndexBuffer().Select();
    const bool depth = graphics->IsDepthOn();
    graphics->EnableDepth(false);
    const int quads = static_cast<int>(m_order.size());
    // The shared indices address 16384 quads at a time; later batches start further on.
    for (int first = 0; first < quads; first += kQuadsPerDraw) {
        const int batch = std::min(kQuadsPerDraw, quads - first);
        graphics->DrawIndexedTriangles(4 * batch, 2 * batch, 4 * first);
    }
    graphics->EnableDepth(depth);
}
