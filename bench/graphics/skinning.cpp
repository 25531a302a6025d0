// Software skinning: a 10,000-vertex strip with 30 bones in a chain, each vertex weighted
// between two neighbouring bones, posed and skinned per frame through a model instance's
// skeletal animator (into its own vertex copy and its dynamic buffer), against a plain loop
// that transforms the same vertices by one matrix each into a vertex array. Reports
// skin_ratio (skinned frame / plain loop).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "core/config.h"
#include "graphics/graphics.h"
#include "graphics/model/model_controller.h"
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

void TransformAll(const std::vector<uint8_t>& source, std::vector<StripVertex>& out,
                  const Matrix& m) {
    const auto* in = reinterpret_cast<const StripVertex*>(source.data());
    for (size_t i = 0; i < out.size(); ++i) {
        const StripVertex& p = in[i];
        out[i] = {p.x * m._11 + p.y * m._21 + p.z * m._31 + m._41,
                  p.x * m._12 + p.y * m._22 + p.z * m._32 + m._42,
                  p.x * m._13 + p.y * m._23 + p.z * m._33 + m._43, p.u, p.v};
    }
}

void BM_SkinningAgainstOneMatrixPerVertex(benchmark::State& state) {
    Device device;
    cModel model;
    MakeStrip(model);
    ModelHolder holder;
    holder.model = &model;
    cModelController instance(holder);
    instance.GetAnimator()->Play(0, AnimationParams{1, "wave", 0, 0, true});
    std::vector<StripVertex> plain(kVertices);
    Matrix turn;
    MakeRotationZMatrix(turn, 0.3f);
    double skinned = 0, baseline = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto start = Clock::now();
        instance.Update(0.016f);
        const auto middle = Clock::now();
        TransformAll(model.vertexData, plain, turn);
        benchmark::DoNotOptimize(plain.data());
        const auto end = Clock::now();
        skinned += std::chrono::duration<double>(middle - start).count();
        baseline += std::chrono::duration<double>(end - middle).count();
        state.SetIterationTime(std::chrono::duration<double>(middle - start).count());
    }
    state.counters["skin_ratio"] = baseline > 0 ? skinned / baseline : 0;
    state.counters["vertices"] = kVertices;
    state.counters["bones"] = kBones;
}

BENCHMARK(BM_SkinningAgainstOneMatrixPerVertex)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
