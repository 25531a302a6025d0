/*
 * Measures how the time of one scene frame splits into updating, collecting, sorting and drawing,
 * for trees of 1,000 to 100,000 objects. Phases builds a repeatable tree with Build2, runs the
 * four steps in that order on each iteration and reports each as nanoseconds per object. The
 * visuals draw and update nothing, so the figures hold the scene code's own cost.
 */
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include "core/random.h"
#include "core/singleton.h"
#include "graphics/math/matrix.h"
#include "scene/scene_manager.h"
#include "scene/frame_order.h"
#include "scene/visuals/still_visual.h"
namespace {
class SilentVisual2 : public cStillVisual {
public:
    using cStillVisual::cStillVisual;
    void Draw() override {}
    void Update(float) override {}
    void SetModel(const std::string&) override {}
};
Matrix At2(float x, float y, float z) { Matrix m; MakeTranslationMatrix(m, {x, y, z}); return m; }
float R2(int range) { return static_cast<float>(Rand() % range); }
// Adds exactly `count` objects: a full window holds 8 panels of 16 children, 137 objects with
// itself, and the checks on `made` stop midway. A count of 1000 gives seven full windows (959
// objects) and an eighth with the remaining 41. The fixed seed repeats the same tree on each run.
void Build2(cSceneObject* root, int count, bool scattered) {
    SeedRandom(7);
    int made = 0;
    auto make = [&](cSceneObject* parent, float z) {
        std::string name = "o"; name += std::to_string(made++);
        cSceneObject* object = new cSceneObject(name, parent);
        object->SetVisual(std::make_unique<SilentVisual2>(object));
        object->GetTransform().SetLocal(At2(R2(1024), R2(768), z));
        if (scattered) object->SetLayer(Rand() % 4);
        return object;
    };
    while (made < count) {
        // Unscattered windows spread over a local z of -10000 to 9999 and alone draw a layer;
        // scattered ones stay within -100 to 99, and each object draws its own layer.
        cSceneObject* window = make(root, scattered ? R2(200) - 100 : R2(20000) - 10000);
        if (!scattered) window->SetLayer(Rand() % 4);
        for (int p = 0; p < 8 && made < count; ++p) {
            cSceneObject* panel = make(window, R2(200) - 100);
            for (int i = 0; i < 16 && made < count; ++i) make(panel, R2(200) - 100);
        }
    }
}
void Phases(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const bool scattered = state.range(1);
    cSceneManager* manager = cSceneManager::Instance();
    Build2(manager->GetRoot(), count, scattered);
    manager->Update(0.0f);
    cDrawList list; list.Reserve(count); cFrameOrder fo;
    double t[4] = {};
    if (getenv("LAYOUT")) {
        fo.Refresh(*manager->GetRoot());
        std::map<long, int> h;
        for (size_t i = 1; i < fo.GetSize(); ++i) {
            long d = (const char*)fo.GetObject(i) - (const char*)fo.GetObject(i - 1);
            // Distances beyond 100000 bytes either way share one key: 250000 is counted under
            // 999999.
            if (d < -100000 || d > 100000) d = 999999;
            h[d]++;
        }
        std::multimap<int, long> byCount;
        for (auto& [d, c] : h) byCount.insert({c, d});
        int shown = 0;
        for (auto it = byCount.rbegin(); it != byCount.rend() && shown++ < 12; ++it) printf("delta %ld: %d\n", it->second, it->first);
    }
    using C = std::chrono::steady_clock;
    for (auto _ : state) {
        auto a = C::now();
        manager->Update(0.016f);
        auto b = C::now();
        list.Clear(); const cCamera* cam = nullptr;
        // The scope lasts to the end of the iteration, so sorting and drawing run inside it too;
        // the refresh is timed as part of collecting.
        fo.Refresh(*manager->GetRoot()); const cFrameOrder::Scope sc(fo);
        manager->GetRoot()->CollectDrawables(list, cam);
        auto c = C::now();
        list.Sort();
        auto d = C::now();
        list.Draw(nullptr);
        auto e = C::now();
        t[0] += std::chrono::duration<double, std::nano>(b - a).count();
        t[1] += std::chrono::duration<double, std::nano>(c - b).count();
        t[2] += std::chrono::duration<double, std::nano>(d - c).count();
        t[3] += std::chrono::duration<double, std::nano>(e - d).count();
    }
    // 5,000,000 ns summed over 100 iterations of 1000 objects gives 50 ns per object.
    const double n = static_cast<double>(state.iterations()) * count;
    state.counters["upd"] = t[0] / n; state.counters["col"] = t[1] / n;
    state.counters["sort"] = t[2] / n; state.counters["draw"] = t[3] / n;
    // The next run must start from an empty tree, or its objects would add to these and dividing
    // by `count` would be wrong.
    SingletoneBase::DestroyAll();
}
BENCHMARK(Phases)->Args({1000,0})->Args({10000,0})->Args({100000,0})->Args({1000,1})->Args({10000,1})->Args({100000,1})->Unit(benchmark::kMicrosecond);
}
