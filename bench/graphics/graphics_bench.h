// Shared set-up of the graphics benchmarks (bench_graphics and its cases in bench/graphics): a
// hidden 1024x768 OpenGL window with the graphics device on it, a 32x32 alpha texture, and
// frame timing that waits for each frame to be drawn and compares it with a baseline loop that
// must draw the same picture. Run under SDL's offscreen driver (SDL_VIDEODRIVER=offscreen) for
// the llvmpipe figures.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "graphics/graphics.h"
#include "graphics/support/hidden_window.h"
#include "platform/render_device.h"

namespace graphics_bench {

constexpr int kWidth = 1024, kHeight = 768;
constexpr int kTextureSize = 32;

struct QuadVertex {
    float x, y, z;
    uint32_t color;
    float u, v;
};

class Fixture {
public:
    // Null when no OpenGL 3.3 context can be had (cases then skip).
    static Fixture* Get();
    // Closes the window and the device; main calls it before the singletons go.
    static void Close();
    ~Fixture();

    cGraphics& graphics() { return *m_graphics; }
    platform::RenderDevice& device() { return *m_graphics->GetDevice(); }
    void* window() { return m_host->GetNativeWindow(); }
    const std::shared_ptr<platform::DeviceTexture>& texture() const { return m_texture; }
    // The texture's pixels (BGRA), for baselines that make their own.
    const std::vector<uint32_t>& pixels() const { return m_pixels; }
    // Projection from pixels of the back buffer (y down), row vectors.
    const float* PixelProjection() const { return m_projection; }
    // Presents and waits until the GPU has drawn the frame; with a picture, reads the frame into
    // it first (0xAARRGGBB, rows from the top).
    void EndFrame(std::vector<uint32_t>* picture = nullptr);
    // The device's back buffer as drawn so far, before it is presented.
    void ReadFrame(std::vector<uint32_t>& picture);

private:
    bool Open();
    void MakeTexture();

    std::unique_ptr<cHiddenWindow> m_host;
    cGraphics* m_graphics = nullptr;
    std::shared_ptr<platform::DeviceTexture> m_texture;
    std::vector<uint32_t> m_pixels;
    float m_projection[16] = {};
};

// Four corners of a 32x32 quad at (x, y), in the order the shared quad indices expect.
void AppendQuad(std::vector<QuadVertex>& vertices, float x, float y, uint32_t color);
// Where quad `index` of a frame of quads sits: spread over the whole screen.
float QuadX(int index);
float QuadY(int index);

// Whether two frames show the same picture: every pixel's channels within 1 of 255 of the
// other side's. The two sides run different shader programs, and where a colour is computed in
// another order a channel may round the other way; anything more is another picture, so a
// single object missing, misplaced or differently textured fails the case. Reports the count
// of pixels beyond that and the largest channel difference as counters; a mismatch fails the
// case (FailCase).
bool SamePicture(benchmark::State& state, const std::vector<uint32_t>& ours,
                 const std::vector<uint32_t>& baseline);

// Ends the case with an error, logged, that also fails the program (AnyCaseFailed): a
// baseline that does other work than ours measures nothing.
void FailCase(benchmark::State& state, const std::string& message);
bool AnyCaseFailed();

// The machine's one-minute load average, -1 when it cannot be read.
double LoadAverage();

// Draws one frame through the device (`ours`) and one through a minimal baseline loop per
// iteration, alternately, so that both meet the same load on a busy machine. Each frame waits
// for the GPU, so the wall clock is what it costs. The reported time is ours per frame, the
// counter `counter` ours over the baseline's, `baseline_ms` the baseline's frame and `load_avg`
// the machine's one-minute load average when the case ends. `afterBaseline` runs untimed (the
// device forgetting the GL state the baseline changed).
template <typename Ours, typename Baseline, typename After>
void TimeFrames(benchmark::State& state, const char* counter, Ours&& ours, Baseline&& baseline,
                After&& afterBaseline) {
    using Clock = std::chrono::steady_clock;
    double oursTotal = 0.0, baselineTotal = 0.0;
    for (auto _ : state) {
        const auto start = Clock::now();
        ours();
        const auto middle = Clock::now();
        baseline();
        const auto end = Clock::now();
        afterBaseline();
        const double oursSeconds = std::chrono::duration<double>(middle - start).count();
        oursTotal += oursSeconds;
        baselineTotal += std::chrono::duration<double>(end - middle).count();
        state.SetIterationTime(oursSeconds);
    }
    if (baselineTotal > 0.0) state.counters[counter] = oursTotal / baselineTotal;
    const double frames = static_cast<double>(state.iterations());
    if (frames > 0) state.counters["baseline_ms"] = baselineTotal * 1000.0 / frames;
    // The rasteriser's threads share the machine, so a ratio means what it says only beside
    // the load it was taken under.
    state.counters["load_avg"] = LoadAverage();
}

// TimeFrames, between two checks of the pictures: before the timed frames and after them each
// side draws one frame untimed and reads it into a picture (each is called with the picture
// to read into, and with null when timed), and the two must match (SamePicture) both times, or
// the case fails. The second check catches a side that draws the first frame right and drifts.
template <typename Ours, typename Baseline, typename After>
void CompareFrames(benchmark::State& state, const char* counter, Ours&& ours,
                   Baseline&& baseline, After&& afterBaseline) {
    auto check = [&] {
        std::vector<uint32_t> oursPicture, baselinePicture;
        ours(&oursPicture);
        baseline(&baselinePicture);
        afterBaseline();
        return SamePicture(state, oursPicture, baselinePicture);
    };
    if (!check()) return;
    TimeFrames(
        state, counter, [&] { ours(nullptr); }, [&] { baseline(nullptr); }, afterBaseline);
    check();
}

}  // namespace graphics_bench
