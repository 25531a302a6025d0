// Price of text: a 2,000-character paragraph laid out (wrapped at 600 pixels) and drawn every
// frame through cGraphicsText, against the minimal hand-written OpenGL loop drawing the same
// glyph quads from one buffer. Each frame is read back before the next starts, so it is drawn
// to completion. Counters: draw_calls_per_text (target 1), us_per_frame, and text_frame_ratio
// (ours / minimal). The font has the shape of the sample game's font_ui (Latin-1, 19-pixel
// lines, a 512 x 256 atlas), built here since the benchmark does not read the built data.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/config.h"
#include "core/resources/resource_manager.h"
#include "graphics/camera.h"
#include "graphics/graphics.h"
#include "graphics/image/image.h"
#include "graphics/support/hidden_window.h"
#include "graphics/text/font_resource.h"
#include "graphics/text/graphics_text.h"
#include "graphics/texture.h"
#include "graphics/texture_resource.h"
#include "platform/platform_factory.h"
#include "platform/support/gl_reference_quads.h"
#include "platform/support/gl_support.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768;
constexpr int kAtlasWidth = 512, kAtlasHeight = 256;
constexpr int kLine = 19;
constexpr int kArea[4] = {0, 0, 600, 768};
constexpr float kTop = 700.0f;

// Glyphs 33..255 in rows of the atlas, 6 to 14 pixels wide, each with a soft coverage ramp.
FontDescription FontUiShape(std::vector<uint32_t>& pixels) {
    FontDescription font;
    font.glyphs.assign(256, Glyph{});
    font.lineHeight = kLine;
    font.spaceWidth = 5;
    pixels.assign(static_cast<size_t>(kAtlasWidth) * kAtlasHeight, 0x00ffffffu);
    int x = 0, y = 0;
    for (int code = 33; code < 256; ++code) {
        if (code >= 127 && code < 161) continue;
        const int width = 6 + code % 9;
        if (x + width > kAtlasWidth) x = 0, y += kLine + 1;
        font.glyphs[code] = Glyph{x, y, x + width, y + kLine, 1.0f, 1.0f};
        for (int row = 0; row < kLine; ++row) {
            for (int column = 0; column < width; ++column) {
                const uint32_t alpha = static_cast<uint32_t>((row * 13 + column * 29) % 256);
                pixels[(y + row) * kAtlasWidth + x + column] = (alpha << 24) | 0x00ffffffu;
            }
        }
        x += width + 1;
    }
    return font;
}

std::u16string Paragraph() {
    const char16_t* const words[] = {u"lantern", u"hill", u"keeper", u"and", u"the", u"old",
                                     u"clock", u"tower,", u"where", u"every", u"stone", u"hides",
                                     u"a", u"story;", u"find", u"them", u"all!"};
    std::u16string text;
    for (size_t i = 0; text.size() < 2000; ++i) {
        if (!text.empty()) text += u' ';
        text += words[(i * 7) % 17];
    }
    text.resize(2000);
    return text;
}

// A texture resource holding the atlas pixels from the start.
class BenchAtlas : public cTextureResource {
public:
    BenchAtlas(const std::string& name, const Image& image)
        : cTextureResource(name, {}), m_image(image) {}
    bool Load() override {
        Keep(std::make_unique<cTexture>(m_image, kFormatA8R8G8B8, true));
        return true;
    }

private:
    Image m_image;
};

// The graphics device of the quad benchmark when it is open, else one of our own; the font, its
// atlas and the text service on it.
struct TextScene {
    std::unique_ptr<cHiddenWindow> host;
    bool ownGraphics = false;
    cGraphics* graphics = nullptr;
    std::vector<uint32_t> pixels;
    std::unique_ptr<cTextureResource> atlas;
    std::unique_ptr<cFontResource> font;
    cGraphicsText* text = nullptr;
    std::u16string paragraph = Paragraph();
    std::vector<TextVertex> storage = std::vector<TextVertex>(paragraph.size() * 6);

    bool Open() {
        graphics = cGraphics::InstancePointer();
        if (!graphics || !graphics->GetDevice()) {
            host = std::make_unique<cHiddenWindow>(kWidth, kHeight);
            if (!host->IsOpen()) return false;
            graphics = cGraphics::CreateInstance();
            ownGraphics = true;
            graphics->SetRenderSystem(platform::CreateRenderSystem({4096, 4096}));
            graphics->SetWindow(host.get());
            DisplaySettings settings;
            settings.width = kWidth;
            settings.height = kHeight;
            settings.windowed = true;
            if (!graphics->Create(settings)) return false;
        }
        MakeFont();
        text = cGraphicsText::CreateInstance();
        text->AddFont(0, font.get());
        return true;
    }

    // An atlas texture resource and a font on it, registered so the font finds its texture.
    void MakeFont() {
        FontDescription description = FontUiShape(pixels);
        description.textureName = "bench_font_atlas";
        Image image;
        image.width = kAtlasWidth;
        image.height = kAtlasHeight;
        image.bgra.resize(pixels.size() * 4);
        std::memcpy(image.bgra.data(), pixels.data(), image.bgra.size());
        atlas = std::make_unique<BenchAtlas>("bench_font_atlas", image);
        atlas->Register();
        font = std::make_unique<cFontResource>("bench_font", ResourceSource{});
        font->GetDescription() = description;
        font->Register();
    }

    void Frame(TextLayout& layout) {
        cCamera camera;
        camera.SetOrtho(0, 0, kWidth, kHeight, 1, 2000);
        Matrix placement;
        MakeTranslationMatrix(placement, Vec3{0, 0, -1000});
        camera.SetView(placement);
        graphics->BeginFrame();
        camera.Apply(*graphics);
        Matrix world;
        MakeTranslationMatrix(world, Vec3{20, kTop - layout.bounds.max.y, 0});
        graphics->SetWorldMatrix(world);
        graphics->EnableDepth(false);
        layout.vertexCount = 0;
        text->Layout(0, kArea, layout, Color{1, 1, 1, 1}, paragraph, 0);
        text->DrawLayout(layout, Color{1, 0.2f, 0.1f, 0.05f});
        graphics->GetDevice()->EndScene();
        graphics->GetDevice()->Present();
        std::vector<uint32_t> pixel;
        platform::gl::ReadRenderTargetPixels(*graphics->GetDevice(), 0, 0, 1, 1, pixel);
    }

    ~TextScene() {
        delete text;
        font.reset();
        if (atlas) atlas->Unregister();
        atlas.reset();
        delete cResourceManager::InstancePointer();
        if (!ownGraphics) return;
        delete graphics;
        delete cConfig::InstancePointer();
    }
};

double g_minimalMicroseconds = 0;

template <class Draw>
double MicrosecondsPerFrame(benchmark::State& state, Draw draw) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) draw();
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    return state.iterations() > 0 ? spent.count() / static_cast<double>(state.iterations()) : 0;
}

void BM_TextFrameMinimalGl(benchmark::State& state) {
    TextScene scene;
    if (!scene.Open()) {
        state.SkipWithError("no device");
        return;
    }
    TextLayout layout;
    layout.vertices = scene.storage.data();
    scene.Frame(layout);
    // The same quads, moved where the world put them, in pixels with y down.
    std::vector<TextVertex> quads(scene.storage.begin(), scene.storage.begin() + layout.vertexCount);
    for (TextVertex& v : quads) {
        v.x += 20;
        v.y = kHeight - (v.y + kTop - layout.bounds.max.y);
        v.diffuse = 0x33190d0cu;
    }
    platform::RenderDevice& device = *scene.graphics->GetDevice();
    platform::gl::ReferenceQuads reference(layout.vertexCount / 4, scene.pixels.data(), kAtlasWidth,
                                           kAtlasHeight);
    if (!reference.ok()) {
        state.SkipWithError("reference program failed");
        return;
    }
    void* window = device.Params().window;
    std::vector<uint32_t> pixel;
    g_minimalMicroseconds = MicrosecondsPerFrame(state, [&] {
        reference.DrawFrame(quads.data(), kWidth, kHeight, window);
        platform::gl::ForgetGlState(device);
        platform::gl::ReadRenderTargetPixels(device, 0, 0, 1, 1, pixel);
    });
    state.counters["us_per_frame"] = g_minimalMicroseconds;
    state.counters["quads"] = layout.vertexCount / 4;
}

void BM_TextFrameThroughTextService(benchmark::State& state) {
    TextScene scene;
    if (!scene.Open()) {
        state.SkipWithError("no device");
        return;
    }
    platform::gl::ForgetGlState(*scene.graphics->GetDevice());
    TextLayout layout;
    layout.vertices = scene.storage.data();
    const double ours = MicrosecondsPerFrame(state, [&] { scene.Frame(layout); });
    state.counters["draw_calls_per_text"] = scene.text->GetLastDrawCalls();
    state.counters["us_per_frame"] = ours;
    state.counters["quads"] = layout.vertexCount / 4;
    if (g_minimalMicroseconds > 0) state.counters["text_frame_ratio"] = ours / g_minimalMicroseconds;
}

BENCHMARK(BM_TextFrameMinimalGl)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_TextFrameThroughTextService)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
