// Price of the render device: 2,000 textured, alpha-blended quads a frame drawn through
// cGraphics and the device, against a minimal hand-written OpenGL loop drawing the same quads
// from one buffer in the same context. Prints quad_frame_ratio (ours / minimal) at the end.
// Run under SDL's offscreen driver (SDL_VIDEODRIVER=offscreen) for the llvmpipe figure.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/config.h"
#include "graphics/graphics.h"
#include "graphics/support/hidden_window.h"
#include "graphics/vertex_buffer.h"
#include "platform/platform_factory.h"
#include "platform/support/gl_reference_quads.h"

namespace {

constexpr int kQuads = 2000;
constexpr int kWidth = 1024, kHeight = 768;
constexpr int kTextureSize = 32;

struct QuadVertex {
    float x, y, z;
    uint32_t color;
    float u, v;
};

// The window, the graphics device and the quads shared by both loops.
struct Scene {
    std::unique_ptr<cHiddenWindow> host;
    cGraphics* graphics = nullptr;
    std::shared_ptr<platform::DeviceTexture> texture;
    std::vector<uint32_t> pixels;
    std::vector<QuadVertex> vertices;

    bool Open() {
        host = std::make_unique<cHiddenWindow>(kWidth, kHeight);
        if (!host->IsOpen()) return false;
        graphics = cGraphics::CreateInstance();
        auto system = platform::CreateRenderSystem({4096, 4096});
        if (!system) return false;
        graphics->SetRenderSystem(std::move(system));
        graphics->SetWindow(host.get());
        DisplaySettings settings;
        settings.width = kWidth;
        settings.height = kHeight;
        settings.windowed = true;
        if (!graphics->Create(settings)) return false;
        MakeTexture();
        MakeQuads();
        return true;
    }

    void MakeTexture() {
        pixels.resize(kTextureSize * kTextureSize);
        for (int y = 0; y < kTextureSize; ++y) {
            for (int x = 0; x < kTextureSize; ++x) {
                const uint32_t alpha = static_cast<uint32_t>((x + y) * 255 / (2 * kTextureSize));
                pixels[y * kTextureSize + x] = (alpha << 24) | 0x00ffc080u;
            }
        }
        texture = graphics->GetDevice()->CreateTexture(
            kTextureSize, kTextureSize, platform::kUsageNone, platform::SurfaceFormat::A8R8G8B8,
            platform::Pool::Managed);
        platform::LockedRect rect = texture->LockRect();
        std::copy(pixels.begin(), pixels.end(), reinterpret_cast<uint32_t*>(rect.bits));
        texture->UnlockRect();
    }

    // Quads of 32 x 32 pixels spread over the screen, in the order the quad indices expect.
    void MakeQuads() {
        for (int quad = 0; quad < kQuads; ++quad) {
            const float x = static_cast<float>((quad * 37) % (kWidth - 32));
            const float y = static_cast<float>((quad * 53) % (kHeight - 32));
            const uint32_t color = 0xc0000000u | static_cast<uint32_t>(quad * 2654435761u >> 8);
            vertices.push_back({x, y + 32, 0.5f, color, 0, 1});
            vertices.push_back({x, y, 0.5f, color, 0, 0});
            vertices.push_back({x + 32, y, 0.5f, color, 1, 0});
            vertices.push_back({x + 32, y + 32, 0.5f, color, 1, 1});
        }
    }

    ~Scene() {
        texture.reset();
        delete graphics;
        delete cConfig::InstancePointer();
        host.reset();
    }
};

// Made at first use and closed by main, while the singleton list still exists.
std::unique_ptr<Scene> g_scene;

Scene& TheScene() {
    if (!g_scene) {
        g_scene = std::make_unique<Scene>();
        if (!g_scene->Open()) std::fprintf(stderr, "no OpenGL 3.3 context for the benchmark\n");
    }
    return *g_scene;
}

void BM_QuadFrameThroughDevice(benchmark::State& state) {
    Scene& scene = TheScene();
    if (!scene.graphics || !scene.graphics->GetDevice()) {
        state.SkipWithError("no device");
        return;
    }
    cGraphics& graphics = *scene.graphics;
    platform::RenderDevice& device = *graphics.GetDevice();
    platform::gl::ForgetGlState(device);
    cVertexBuffer buffer(0x142);
    buffer.SetDynamic(true);
    float projection[16] = {
        2.0f / kWidth, 0, 0, 0, 0, -2.0f / kHeight, 0, 0, 0, 0, 1, 0, -1, 1, 0, 1};
    for (auto _ : state) {
        graphics.BeginFrame();
        device.SetTransform(platform::TransformType::Projection, projection);
        graphics.EnableDepth(false);  // as text and particles draw
        buffer.SetVertices(scene.vertices.data(), static_cast<unsigned>(scene.vertices.size()));
        device.SetTexture(0, scene.texture);
        buffer.Select();
        graphics.GetQuadIndexBuffer().Select();
        graphics.DrawIndexedTriangles(static_cast<int>(buffer.GetUsed()), kQuads * 2);
        device.EndScene();
        device.Present();
    }
    state.counters["quads"] = kQuads;
}

void BM_QuadFrameMinimalGl(benchmark::State& state) {
    Scene& scene = TheScene();
    if (!scene.graphics || !scene.graphics->GetDevice()) {
        state.SkipWithError("no device");
        return;
    }
    platform::gl::ReferenceQuads reference(kQuads, scene.pixels.data(), kTextureSize, kTextureSize);
    if (!reference.ok()) {
        state.SkipWithError("reference program failed");
        return;
    }
    for (auto _ : state) {
        reference.DrawFrame(scene.vertices.data(), kWidth, kHeight, scene.host->GetNativeWindow());
    }
    platform::gl::ForgetGlState(*scene.graphics->GetDevice());
    state.counters["quads"] = kQuads;
}

BENCHMARK(BM_QuadFrameThroughDevice)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_QuadFrameMinimalGl)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Keeps each run's time per frame so the ratio can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const double ours = m_times["BM_QuadFrameThroughDevice/min_time:2.000"];
        const double minimal = m_times["BM_QuadFrameMinimalGl/min_time:2.000"];
        if (ours > 0 && minimal > 0) std::printf("quad_frame_ratio = %.3f\n", ours / minimal);
    }

private:
    std::map<std::string, double> m_times;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    g_scene.reset();
    return 0;
}
