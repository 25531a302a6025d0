/*
 * Builds the one window, device and texture that the drawing cases share, and judges whether two
 * frames match. The first Get opens the fixture and later calls reuse the result; a case then
 * draws, ends its frame with EndFrame and may take the pixels back for SamePicture. A mismatch
 * goes through FailCase, which marks both the running case and a flag for the whole program. The
 * quad helpers only compute vertices and positions and need no fixture.
 */
#include "graphics/graphics_bench.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "core/config.h"
#include "platform/platform_factory.h"
#include "platform/support/gl_support.h"

namespace graphics_bench {
namespace {

std::unique_ptr<Fixture> g_fixture;
// Stays true after a failed Open and after Close, so Get then returns null instead of opening a
// second window.
bool g_tried = false;
bool g_caseFailed = false;

constexpr int kChannelTolerance = 1;

// Takes the largest difference of the four channels, not their sum: 0xff102030 against 0xff112233
// gives 3. The casts to int come before the subtraction, which would wrap in unsigned arithmetic.
int ChannelDifference(uint32_t a, uint32_t b) {
    int largest = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        largest = std::max(largest, std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)));
    }
    return largest;
}

}  // namespace

Fixture* Fixture::Get() {
    if (!g_tried) {
        g_tried = true;
        g_fixture.reset(new Fixture);
        if (!g_fixture->Open()) {
            std::fprintf(stderr, "no OpenGL 3.3 context for the benchmark\n");
            g_fixture.reset();
        }
    }
    return g_fixture.get();
}

void Fixture::Close() {
    g_fixture.reset();
}

// On false the object is left partly built; Get destroys it, and the destructor copes with a null
// m_graphics.
bool Fixture::Open() {
    m_host = std::make_unique<cHiddenWindow>(kWidth, kHeight);
    if (!m_host->IsOpen()) return false;
    m_graphics = cGraphics::CreateInstance();
    auto system = platform::CreateRenderSystem({4096, 4096});
    if (!system) return false;
    m_graphics->SetRenderSystem(std::move(system));
    m_graphics->SetWindow(m_host.get());
    m_graphics->SetScreenRect(0, 0, kWidth, kHeight);
    DisplaySettings settings;
    settings.width = kWidth;
    settings.height = kHeight;
    settings.windowed = true;
    if (!m_graphics->Create(settings)) return false;
    // Maps x 0..1024 to -1..1 and y 0..768 to 1..-1; the offsets sit in the last row because
    // vectors multiply from the left.
    const float projection[16] = {2.0f / kWidth, 0, 0, 0, 0, -2.0f / kHeight, 0, 0, 0, 0, 1, 0,
                                  -1,            1, 0, 1};
    std::copy(projection, projection + 16, m_projection);
    MakeTexture();
    return true;
}

void Fixture::MakeTexture() {
    m_pixels.resize(kTextureSize * kTextureSize);
    for (int y = 0; y < kTextureSize; ++y) {
        for (int x = 0; x < kTextureSize; ++x) {
            // Runs from 0 at the top left to 62 * 255 / 64 = 247 at the bottom right.
            const uint32_t alpha = static_cast<uint32_t>((x + y) * 255 / (2 * kTextureSize));
            m_pixels[y * kTextureSize + x] = (alpha << 24) | 0x00ffc080u;
        }
    }
    m_texture = device().CreateTexture(kTextureSize, kTextureSize, platform::kUsageNone,
                                       platform::SurfaceFormat::A8R8G8B8,
                                       platform::Pool::Managed);
    platform::LockedRect rect = m_texture->LockRect();
    std::copy(m_pixels.begin(), m_pixels.end(), reinterpret_cast<uint32_t*>(rect.bits));
    m_texture->UnlockRect();
}

// The texture goes before the device that made it, and the window outlives both.
Fixture::~Fixture() {
    m_texture.reset();
    delete m_graphics;
    delete cConfig::InstancePointer();
    m_host.reset();
}

void Fixture::EndFrame(std::vector<uint32_t>* picture) {
    device().EndScene();
    // Reads before Present, after which the back buffer's contents are no longer guaranteed.
    if (picture) ReadFrame(*picture);
    device().Present();
    platform::gl::FinishGl();
}

void Fixture::ReadFrame(std::vector<uint32_t>& picture) {
    if (!platform::gl::ReadRenderTargetPixels(device(), 0, 0, kWidth, kHeight, picture)) {
        // An empty picture is the sign of a failed read that SamePicture tests for.
        picture.clear();
    }
}

bool SamePicture(benchmark::State& state, const std::vector<uint32_t>& ours,
                 const std::vector<uint32_t>& baseline) {
    if (ours.empty() || ours.size() != baseline.size()) {
        FailCase(state, "a frame could not be read back");
        return false;
    }
    size_t differing = 0;
    int largest = 0;
    for (size_t i = 0; i < ours.size(); ++i) {
        const int difference = ChannelDifference(ours[i], baseline[i]);
        largest = std::max(largest, difference);
        if (difference > kChannelTolerance) ++differing;
    }
    state.counters["differing_pixels"] = static_cast<double>(differing);
    state.counters["largest_channel_difference"] = largest;
    if (differing == 0) return true;
    FailCase(state, "the baseline draws another picture: " + std::to_string(differing) +
                        " of " + std::to_string(ours.size()) + " pixels differ, by up to " + std::to_string(largest));
    return false;
}

void FailCase(benchmark::State& state, const std::string& message) {
    g_caseFailed = true;
    std::fprintf(stderr, "%s\n", message.c_str());
    state.SkipWithError(message.c_str());
}

bool AnyCaseFailed() {
    return g_caseFailed;
}

double LoadAverage() {
    double load = 0.0;
    return getloadavg(&load, 1) == 1 ? load : -1.0;
}

void AppendQuad(std::vector<QuadVertex>& vertices, float x, float y, uint32_t color) {
    // Bottom left, top left, top right, bottom right, with y down.
    vertices.push_back({x, y + 32, 0.5f, color, 0, 1});
    vertices.push_back({x, y, 0.5f, color, 0, 0});
    vertices.push_back({x + 32, y, 0.5f, color, 1, 0});
    vertices.push_back({x + 32, y + 32, 0.5f, color, 1, 1});
}

float QuadX(int index) {
    // The remainder stays within 0..991, so a quad's right edge reaches 1023 at most; index 27
    // gives 999 % 992 = 7.
    return static_cast<float>((index * 37) % (kWidth - 32));
}

float QuadY(int index) {
    return static_cast<float>((index * 53) % (kHeight - 32));
}

}  // namespace graphics_bench
