// Price of text: a 2,000-character paragraph laid out (wrapped at 600 pixels) and drawn every
// frame through cGraphicsText, as a text object of the game does when its text changes, against
// the minimal hand-written OpenGL loop drawing the same glyph quads from one buffer. Frames are
// drawn to completion, alternately. Counters: draw_calls_per_text (target 1), us_per_frame
// (ours) and text_frame_ratio (ours over the minimal loop). The font has the shape of the
// sample game's font_ui (Latin-1, 19-pixel lines, a 512 x 256 atlas), made here since the
// benchmark does not read the built data.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/resources/resource_manager.h"
#include "graphics/camera.h"
#include "graphics/graphics_bench.h"
#include "graphics/image/image.h"
#include "graphics/text/font_resource.h"
#include "graphics/text/graphics_text.h"
#include "graphics/texture.h"
#include "graphics/texture_resource.h"
#include "platform/support/gl_reference_quads.h"

namespace {

using graphics_bench::Fixture;

constexpr int kAtlasWidth = 512, kAtlasHeight = 256;
constexpr int kLine = 19;
constexpr int kArea[4] = {0, 0, 600, 768};
constexpr float kLeft = 20.0f, kTop = 740.0f;

// Glyphs 33..126 and 161..255 in rows of the atlas, 6 to 14 pixels wide, with a coverage ramp.
FontDescription FontUiShape(std::vector<uint32_t>& pixels) {
    FontDescription font;
    font.textureName = "bench_font_atlas";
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

// The font, its atlas and the text service, registered for the case's run.
struct TextScene {
    std::vector<uint32_t> pixels;
    std::unique_ptr<cTextureResource> atlas;
    std::unique_ptr<cFontResource> font;
    cGraphicsText* text = nullptr;
    std::u16string paragraph = Paragraph();
    std::vector<TextVertex> storage = std::vector<TextVertex>(paragraph.size() * 6);
    cCamera camera;

    TextScene() {
        FontDescription description = FontUiShape(pixels);
        Image image;
        image.width = kAtlasWidth;
        image.height = kAtlasHeight;
        image.bgra.resize(pixels.size() * 4);
        std::memcpy(image.bgra.data(), pixels.data(), image.bgra.size());
        atlas = std::make_unique<BenchAtlas>(description.textureName, image);
        atlas->Register();
        font = std::make_unique<cFontResource>("bench_font", ResourceSource{});
        font->GetDescription() = description;
        font->Register();
        text = cGraphicsText::CreateInstance();
        text->AddFont(0, font.get());
        camera.SetOrtho(0, 0, graphics_bench::kWidth, graphics_bench::kHeight, 1, 2000);
        Matrix placement;
        MakeTranslationMatrix(placement, Vec3{0, 0, -1000});
        camera.SetView(placement);
    }

    ~TextScene() {
        delete text;
        font->Unregister();
        atlas->Unregister();
        font.reset();
        atlas.reset();
        delete cResourceManager::InstancePointer();
    }

    // Lays the paragraph out and draws it with its top at kTop.
    void Draw(cGraphics& graphics, TextLayout& layout) {
        graphics.BeginFrame();
        camera.Apply(graphics);
        graphics.EnableDepth(false);
        layout.vertexCount = 0;
        text->Layout(0, kArea, layout, Color{1, 1, 1, 1}, paragraph, 0);
        Matrix world;
        MakeTranslationMatrix(world, Vec3{kLeft, kTop - layout.bounds.max.y, 0});
        graphics.SetWorldMatrix(world);
        text->DrawLayout(layout, Color{1, 0.2f, 0.1f, 0.05f});
    }

    // The laid-out quads where the world put them, in pixels with y down.
    std::vector<TextVertex> ScreenQuads(const TextLayout& layout) const {
        std::vector<TextVertex> quads(storage.begin(), storage.begin() + layout.vertexCount);
        for (TextVertex& v : quads) {
            v.x += kLeft;
            v.y = static_cast<float>(graphics_bench::kHeight) - (v.y + kTop - layout.bounds.max.y);
            v.diffuse = ColorToArgb(Color{1, 0.2f, 0.1f, 0.05f});
        }
        return quads;
    }
};

void BM_TextFrame(benchmark::State& state) {
    Fixture* fixture = Fixture::Get();
    if (fixture == nullptr) {
        state.SkipWithError("no OpenGL 3.3 context");
        return;
    }
    TextScene scene;
    TextLayout layout;
    layout.vertices = scene.storage.data();
    scene.Draw(fixture->graphics(), layout);
    fixture->EndFrame();
    const std::vector<TextVertex> quads = scene.ScreenQuads(layout);
    platform::gl::ReferenceQuads reference(layout.vertexCount / 4, scene.pixels.data(),
                                           kAtlasWidth, kAtlasHeight);
    if (!reference.ok()) {
        state.SkipWithError("reference program failed");
        return;
    }
    platform::gl::ForgetGlState(fixture->device());
    std::chrono::duration<double, std::micro> ours{0};
    graphics_bench::CompareFrames(
        state, "text_frame_ratio",
        [&](std::vector<uint32_t>* picture) {
            const auto start = std::chrono::steady_clock::now();
            scene.Draw(fixture->graphics(), layout);
            fixture->EndFrame(picture);
            if (!picture) ours += std::chrono::steady_clock::now() - start;
        },
        [&](std::vector<uint32_t>* picture) {
            reference.DrawFrame(quads.data(), graphics_bench::kWidth, graphics_bench::kHeight,
                                fixture->window(), picture);
        },
        [&] { platform::gl::ForgetGlState(fixture->device()); });
    state.counters["draw_calls_per_text"] = scene.text->GetLastDrawCalls();
    state.counters["quads"] = layout.vertexCount / 4;
    if (state.iterations() > 0) {
        state.counters["us_per_frame"] = ours.count() / static_cast<double>(state.iterations());
    }
}

BENCHMARK(BM_TextFrame)->Unit(benchmark::kMicrosecond)->UseManualTime();

}  // namespace
