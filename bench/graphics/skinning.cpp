// Software skinning: a 10,000-vertex strip with 30 bones in a chain, each vertex weighted
// between two neighbouring bones, posed and skinned per frame through a model instance's
// skeletal animator (into its own vertex copy and its dynamic buffer), against a plain loop
// doing the same work on plain arrays: the pose of the 30 bones from the same two keys at the
// same time, each vertex blended from its two bones' matrices, the vertices copied into a
// buffer. Before the timing both sides' vertices of one frame are compared: they must agree.
// Reports skin_ratio (skinned frame / plain loop).
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "core/config.h"
#include "graphics/graphics.h"
#include "graphics/graphics_bench.h"
#include "graphics/math/quaternion.h"
#include "graphics/model/model_controller.h"
#include "graphics/vertex_buffer.h"
#include "platform/fake/recording_device.h"
#include "platform/vertex_format.h"

namespace {

constexpr int kVertices = 10000;
constexpr int kBones = 30;

struct StripVertex {
    float x, y, z, u, v;
};

std::vector<ModelFrameDesc> BoneChain(int bone) {
    if (bone == kBones) return {};
    return {ModelFrameDesc{"frame" + std::to_string(bone), uint32_t(bone), BoneChain(bone + 1)}};
}

// Along x, two vertices per column; bone b holds columns around b, blending into b + 1.
void MakeStrip(cModel& model) {
    model.vertexFormat = platform::kFvfXyz | platform::kFvfTex1;
    std::vector<StripVertex> vertices(kVertices);
    model.bones.resize(kBones);
    const int columns = kVertices / 2;
    for (int i = 0; i < kVertices; ++i) {
        const float along = float(i / 2) / float(columns) * float(kBones - 1);
        vertices[size_t(i)] = {along * 10.0f, float(i % 2) * 10.0f, 0, along, float(i % 2)};
        const int bone = int(along);
        const float weight = 1.0f - (along - float(bone));
        model.bones[size_t(bone)].influences.push_back({uint32_t(i), weight});
        if (bone + 1 < kBones) {
            model.bones[size_t(bone + 1)].influences.push_back({uint32_t(i), 1.0f - weight});
        }
    }
    model.vertexData.resize(sizeof(StripVertex) * vertices.size());
    std::memcpy(model.vertexData.data(), vertices.data(), model.vertexData.size());
    for (int b = 0; b < kBones; ++b) {
        model.boneNames.push_back("bone" + std::to_string(b));
        model.bones[size_t(b)].name = model.boneNames.back();
        MakeTranslationMatrix(model.bones[size_t(b)].offset, Vec3(-10.0f * float(b), 0, 0));
    }
    model.frames = BoneChain(0);
    model.keyTimes = {0, 1};
    model.animationSets["wave"] = SkeletonAnimationDesc{"wave", 0, 1};
    const float s = std::sin(0.05f), c = std::cos(0.05f);
    for (int b = 0; b < kBones; ++b) {
        model.tracks.push_back(SkeletonTrack{"frame" + std::to_string(b),
                                             {},
                                             {{0, 0, 0, 1}, {0, 0, s, c}},
                                             {{b ? 10.0f : 0, 0, 0}, {b ? 10.0f : 0, 0, 0}}});
    }
}

// A graphics device for the instance's dynamic buffer: the one running already (the quad
// benchmarks' OpenGL device), else a recording device made for this case.
class Device {
public:
    Device() {
        if (cGraphics::InstancePointer()) return;
        m_own = cGraphics::CreateInstance();
        m_own->SetRenderSystem(std::make_unique<platform::RecordingRenderSystem>());
        DisplaySettings settings;
        settings.windowed = true;
        m_own->Create(settings);
    }
    ~Device() {
        if (!m_own) return;
        delete m_own;
        delete cConfig::InstancePointer();
    }

private:
    cGraphics* m_own = nullptr;
};

// The same frame as plain arrays: per vertex its position and its two bones with their
// weights (the second weight 0 where a vertex has one bone), per bone its offset and keys.
class PlainSkin {
public:
    explicit PlainSkin(const cModel& model) : m_model(model) {
        const auto* vertices = reinterpret_cast<const StripVertex*>(model.vertexData.data());
        m_out.assign(vertices, vertices + kVertices);
        m_buffer.resize(model.vertexData.size());
        m_bones.assign(kVertices, {});
        m_weights.assign(kVertices, {0, 0});
        std::vector<int> count(kVertices, 0);
        for (uint32_t b = 0; b < uint32_t(kBones); ++b) {
            for (const BoneInfluence& influence : model.bones[b].influences) {
                const int slot = count[influence.vertex]++;
                m_bones[influence.vertex][size_t(slot)] = b;
                m_weights[influence.vertex][size_t(slot)] = influence.weight;
                if (slot == 0) m_bones[influence.vertex][1] = b;
            }
        }
        for (const StripVertex& v : m_out) m_positions.push_back({v.x, v.y, v.z});
        m_skin.resize(kBones);
    }

    void Frame(float dt) {
        m_time += dt;
        if (1.0f <= m_time) m_time = std::fmod(m_time, 1.0f);
        Pose(m_time);
        Blend();
        std::memcpy(m_buffer.data(), m_out.data(), m_buffer.size());
    }
    const std::vector<uint8_t>& Buffer() const { return m_buffer; }

private:
    void Pose(float u) {
        Matrix combined = kIdentityMatrix;
        for (int b = 0; b < kBones; ++b) {
            const SkeletonTrack& track = m_model.tracks[size_t(b)];
            Quaternion q;
            track.rotations[0].Slerp(q, track.rotations[1], u);
            Matrix local = kIdentityMatrix;
            local.SetRotation(q);
            local.SetRow(3, track.positions[0] + (track.positions[1] - track.positions[0]) * u);
            combined = b ? local * combined : local;
            m_skin[size_t(b)] = m_model.bones[size_t(b)].offset * combined;
        }
    }

    void Blend() {
        for (size_t v = 0; v < m_out.size(); ++v) {
            const Vec3& p = m_positions[v];
            const Matrix& a = m_skin[m_bones[v][0]];
            const Matrix& b = m_skin[m_bones[v][1]];
            const float wa = m_weights[v][0], wb = m_weights[v][1];
            StripVertex& out = m_out[v];
            out.x = wa * (p.x * a._11 + p.y * a._21 + p.z * a._31 + a._41) +
                    wb * (p.x * b._11 + p.y * b._21 + p.z * b._31 + b._41);
            out.y = wa * (p.x * a._12 + p.y * a._22 + p.z * a._32 + a._42) +
                    wb * (p.x * b._12 + p.y * b._22 + p.z * b._32 + b._42);
            out.z = wa * (p.x * a._13 + p.y * a._23 + p.z * a._33 + a._43) +
                    wb * (p.x * b._13 + p.y * b._23 + p.z * b._33 + b._43);
        }
    }

    const cModel& m_model;
    float m_time = 0.0f;
    std::vector<Vec3> m_positions;
    std::vector<std::array<uint32_t, 2>> m_bones;
    std::vector<std::array<float, 2>> m_weights;
    std::vector<Matrix> m_skin;
    std::vector<StripVertex> m_out;
    std::vector<uint8_t> m_buffer;
};

// The skinned positions of both sides agree to a thousandth of a unit (the strip spans 290).
bool SameVertices(const cVertexBuffer& skinned, const std::vector<uint8_t>& plain) {
    const auto& buffer = skinned.GetDeviceBuffer();
    if (!buffer || buffer->Size() < plain.size()) return false;
    const auto* ours = reinterpret_cast<const StripVertex*>(buffer->Shadow().Data());
    const auto* theirs = reinterpret_cast<const StripVertex*>(plain.data());
    for (int i = 0; i < kVertices; ++i) {
        if (std::fabs(ours[i].x - theirs[i].x) > 1e-3f ||
            std::fabs(ours[i].y - theirs[i].y) > 1e-3f ||
            std::fabs(ours[i].z - theirs[i].z) > 1e-3f) {
            return false;
        }
    }
    return true;
}

void BM_Skinning(benchmark::State& state) {
    Device device;
    cModel model;
    MakeStrip(model);
    ModelHolder holder;
    holder.model = &model;
    cModelController instance(holder);
    instance.GetAnimator()->Play(0, AnimationParams{1, "wave", 0, 0, true});
    PlainSkin plain(model);
    instance.Update(0.016f);
    plain.Frame(0.016f);
    if (!instance.GetPrivateVertices() ||
        !SameVertices(*instance.GetPrivateVertices(), plain.Buffer())) {
        graphics_bench::FailCase(state, "the plain loop skins the strip differently");
        return;
    }
    double skinned = 0, baseline = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto start = Clock::now();
        instance.Update(0.016f);
        const auto middle = Clock::now();
        plain.Frame(0.016f);
        benchmark::DoNotOptimize(plain.Buffer().data());
        const auto end = Clock::now();
        skinned += std::chrono::duration<double>(middle - start).count();
        baseline += std::chrono::duration<double>(end - middle).count();
        state.SetIterationTime(std::chrono::duration<double>(middle - start).count());
    }
    state.counters["skin_ratio"] = baseline > 0 ? skinned / baseline : 0;
    state.counters["vertices"] = kVertices;
    state.counters["bones"] = kBones;
    state.counters["load_avg"] = graphics_bench::LoadAverage();
}

BENCHMARK(BM_Skinning)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
