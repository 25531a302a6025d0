// Speed of one scene frame (update pass, world recompute, draw collection, sort and draw) over
// trees of 1,000, 10,000 and 100,000 objects. Nothing moves from frame to frame, as in most
// frames of a hidden-object scene: every world is found current and the draw order is the one
// of the frame before, so a frame costs what its walks over the objects' memory cost. The
// counter ns_per_object should stay nearly flat across the sizes: no step may grow faster than
// n log n.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "core/random.h"
#include "core/singleton.h"
#include "graphics/math/matrix.h"
#include "scene/scene_manager.h"
#include "scene/visuals/still_visual.h"

namespace {

// Draws nothing: the frame's own cost is what is measured.
class SilentVisual : public cStillVisual {
public:
    using cStillVisual::cStillVisual;
    void Draw() override {}
    void Update(float) override {}
    void SetModel(const std::string&) override {}
};

Matrix At(float x, float y, float z) {
    Matrix m;
    MakeTranslationMatrix(m, {x, y, z});
    return m;
}

float Random(int range) {
    return static_cast<float>(Rand() % range);
}

// Windows of eight panels of up to sixteen items, as the game's scenes nest them; every object
// has a visual. Grouped, as in the game: each window has its own layer (one of four) and depth,
// and its items vary a little in depth around it. Scattered: every object has a random layer
// and depth, so the draw order visits the objects in no relation to the tree.
void BuildTree(cSceneObject* root, int count, bool scattered) {
    SeedRandom(7);
    int made = 0;
    auto make = [&](cSceneObject* parent, float z) {
        std::string name = "o";
        name += std::to_string(made++);
        cSceneObject* object = new cSceneObject(name, parent);
        object->SetVisual(std::make_unique<SilentVisual>(object));
        object->GetTransform().SetLocal(At(Random(1024), Random(768), z));
        if (scattered) object->SetLayer(Rand() % 4);
        return object;
    };
    while (made < count) {
        cSceneObject* window = make(root, scattered ? Random(200) - 100 : Random(20000) - 10000);
        if (!scattered) window->SetLayer(Rand() % 4);
        for (int p = 0; p < 8 && made < count; ++p) {
            cSceneObject* panel = make(window, Random(200) - 100);
            for (int i = 0; i < 16 && made < count; ++i) make(panel, Random(200) - 100);
        }
    }
}

void SceneFrame(benchmark::State& state, bool scattered) {
    const int count = static_cast<int>(state.range(0));
    cSceneManager* manager = cSceneManager::Instance();
    BuildTree(manager->GetRoot(), count, scattered);
    manager->Update(0.0f);
    double update = 0.0;
    double draw = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        manager->Update(0.016f);
        const auto updated = std::chrono::steady_clock::now();
        manager->Draw();
        const auto end = std::chrono::steady_clock::now();
        update += std::chrono::duration<double, std::nano>(updated - start).count();
        draw += std::chrono::duration<double, std::nano>(end - updated).count();
    }
    const double objects = static_cast<double>(state.iterations()) * count;
    state.counters["ns_per_object"] = (update + draw) / objects;
    // The two halves apart, to tell which of them grows.
    state.counters["update_ns_per_object"] = update / objects;
    state.counters["draw_ns_per_object"] = draw / objects;
    SingletoneBase::DestroyAll();
}
void BM_SceneFrame(benchmark::State& state) {
    SceneFrame(state, false);
}
void BM_SceneFrameScattered(benchmark::State& state) {
    SceneFrame(state, true);
}
// The large trees are bound by memory, which the machine's other work shares: the fastest of
// several repetitions is the figure closest to an idle machine's.
double Fastest(const std::vector<double>& values) {
    return *std::min_element(values.begin(), values.end());
}
BENCHMARK(BM_SceneFrame)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Fastest);
BENCHMARK(BM_SceneFrameScattered)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Fastest);

}  // namespace
BENCHMARK_MAIN();
