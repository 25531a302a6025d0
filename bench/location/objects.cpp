// Frames of 2,000 scene objects showing the sample game's own pictures: each a geometry object
// with one of the models the first location's objects show (so the textures vary from object
// to object), in its own colour and alpha, at its own depth, so that the draw order mixes the
// textures. Each frame the scene manager updates, collects, sorts and draws them, against the
// minimal GL loop drawing the same draws again (object_frame_ratio). Two frames of each side
// are read back first and each pair of pictures must match.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/random.h"
#include "graphics/math/math_helpers.h"
#include "location/sample_game.h"
#include "platform/support/gl_reference_frame.h"
#include "platform/support/gl_reference_quads.h"
#include "graphics/model/model_controller.h"
#include "scene/object_visual.h"
#include "scene/scene_manager.h"
#include "scene/widgets/camera_object.h"
#include "scene/widgets/geometry_object.h"

namespace location_bench {
namespace {

constexpr int kObjects = 2000;
// The largest side of every object on screen, in pixels.
constexpr float kSide = 40.0f;

// The names of the models the location's visible objects show.
std::vector<std::string> LocationModels(SampleGame& game) {
    const ShownLocation shown(game);
    std::set<std::string> names;
    std::vector<const cSceneObject*> open{shown.location()};
    while (!open.empty()) {
        const cSceneObject* object = open.back();
        open.pop_back();
        const cObjectVisual* visual = object->GetVisual();
        const cModelController* model = visual ? visual->GetModelController() : nullptr;
        if (model && model->GetModel() && model->GetModelHolder().resource) {
            names.insert(model->GetModelHolder().resource->GetName());
        }
        for (const cSceneObject* child : object->GetChildren().GetList()) open.push_back(child);
    }
    return {names.begin(), names.end()};
}

// The objects below a parent of their own, everything else on the root hidden meanwhile.
class ObjectScene {
public:
    explicit ObjectScene(const std::vector<std::string>& models) {
        cSceneObject* root = cSceneManager::Instance()->GetRoot();
        for (cSceneObject* child : root->GetChildren().GetList()) {
            if (child->IsVisible() && !dynamic_cast<cCameraObject*>(child)) {
                child->SetVisible(false);
                m_hidden.push_back(child);
            }
        }
        m_parent = new cSceneObject("bench_objects", root);
        SeedRandom(5);
        for (int i = 0; i < kObjects; ++i) {
            auto* object = new cGeometryObject("object" + std::to_string(i), m_parent);
            object->SetModel(models[size_t(i) % models.size()]);
            const BoundingBox& box = object->GetLocalBounds();
            const float side = std::max(box.max.x - box.min.x, box.max.y - box.min.y);
            const float scale = side > 0.0f ? kSide / side : 1.0f;
            Matrix local;
            MakeScaleTranslationMatrix(local,
                                       {Random(1024 - kSide), Random(768 - kSide), Random(200) - 100},
                                       {scale, scale, 1.0f});
            object->GetTransform().SetLocal(local);
            object->SetColor({0.5f + Random(50) / 100.0f, Random(100) / 100.0f,
                              Random(100) / 100.0f, Random(100) / 100.0f});
        }
        cSceneManager::Instance()->Update(0.0f);
    }
    ~ObjectScene() {
        delete m_parent;
        for (cSceneObject* child : m_hidden) child->SetVisible(true);
    }
    ObjectScene(const ObjectScene&) = delete;
    ObjectScene& operator=(const ObjectScene&) = delete;

private:
    static float Random(float range) { return float(Rand() % unsigned(range)); }

    cSceneObject* m_parent;
    std::vector<cSceneObject*> m_hidden;
};

void BM_ObjectFrame(benchmark::State& state) {
    SampleGame* game = SampleGame::Get(state);
    if (!game) return;
    graphics_bench::Fixture& fixture = game->fixture();
    const std::vector<std::string> models = LocationModels(*game);
    if (models.empty()) {
        graphics_bench::FailCase(state, "the location shows no models");
        return;
    }
    const ObjectScene scene(models);
    cSceneManager* manager = cSceneManager::Instance();
    auto ours = [&](std::vector<uint32_t>* picture) {
        manager->Update(kFrame);
        fixture.graphics().BeginFrame();
        manager->Draw();
        fixture.EndFrame(picture);
    };
    // The first frame makes the GL copies of the textures; the ones read back are the next two.
    ours(nullptr);
    platform::FrameCapture capture;
    std::unique_ptr<platform::gl::ReferenceFrame> reference;
    for (int check = 0; check < kCheckedFrames; ++check) {
        capture = platform::FrameCapture();
        std::vector<uint32_t> drawn;
        platform::CaptureFrame(fixture.device(), capture, [&] { ours(&drawn); });
        reference = MatchedReference(state, fixture, capture, drawn);
        if (!reference) return;
    }
    graphics_bench::TimeFrames(
        state, "object_frame_ratio", [&] { ours(nullptr); },
        [&] { reference->Draw(kClearColour, fixture.window()); },
        [&] { platform::gl::ForgetGlState(fixture.device()); });
    state.counters["objects"] = kObjects;
    state.counters["draws"] = static_cast<double>(capture.Draws().size());
    state.counters["models"] = static_cast<double>(models.size());
}

BENCHMARK(BM_ObjectFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
}  // namespace location_bench
