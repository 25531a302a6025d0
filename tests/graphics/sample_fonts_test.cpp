// The sample game's fonts as the data builder makes them: every font covers Latin-1 within its
// atlas, and draws on OpenGL (SDL's offscreen driver) where its glyphs say.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/config.h"
#include "core/resources/resource_group.h"
#include "core/resources/resource_manager.h"
#include "graphics/camera.h"
#include "graphics/graphics.h"
#include "graphics/support/hidden_window.h"
#include "graphics/text/font_resource.h"
#include "graphics/text/graphics_text.h"
#include "platform/native_path.h"
#include "platform/platform_factory.h"
#include "platform/support/gl_support.h"
#include "support/graphics_fixture.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

const char* const kFonts[] = {"font_ui", "font_title", "font_mono", "font_small", "font_big"};

class SampleFonts : public testing::Test {
protected:
    static void SetUpTestSuite() {
        s_dir = new testing_support::TempDir();
        const std::string builder = std::string(GAME_BUILD_DIR) + "/tools/data_builder";
        const std::string command = "'" + builder + "' '" + GAME_SOURCE_DIR + "/demo' '" +
                                    Folder("game") + "' > /dev/null";
        s_built = fs::exists(builder) && std::system(command.c_str()) == 0;
    }
    static void TearDownTestSuite() {
        delete s_dir;
        s_dir = nullptr;
    }
    static std::string Folder(const std::string& name) { return (s_dir->path() / name).string(); }

    void SetUp() override {
        if (!s_built) GTEST_SKIP() << "the data builder did not run";
        RegisterGraphicsResourceTypes();
    }
    void TearDown() override { delete cResourceManager::InstancePointer(); }

    static cFontResource* FontIn(const cResourceGroup& group, const std::string& name) {
        for (cResource* resource : group.GetResources()) {
            if (resource->GetName() == name) return dynamic_cast<cFontResource*>(resource);
        }
        return nullptr;
    }

    static inline testing_support::TempDir* s_dir = nullptr;
    static inline bool s_built = false;
};

TEST_F(SampleFonts, EveryFontCoversLatin1WithinItsAtlas) {
    testing_support::GraphicsFixture graphics;
    ASSERT_TRUE(graphics.Create(800, 600));
    const cResourceGroup folder(platform::ToProgramPath(Folder("game") + "/localization"));
    for (const char* name : kFonts) {
        cFontResource* font = FontIn(folder, name);
        ASSERT_NE(font, nullptr) << name;
        const FontDescription declared = font->GetDescription();
        font->AddRef();
        ASSERT_NE(font->GetUsableTexture(), nullptr) << name;
        EXPECT_EQ(font->GetDescription(), declared) << name << ": no glyph outside the atlas";
        font->Release();
        EXPECT_EQ(declared.textureName, std::string(name) + "_atlas");
        EXPECT_GT(declared.lineHeight, 10) << name;
        EXPECT_GT(declared.spaceWidth, 2) << name;
        for (int code = 33; code < 256; ++code) {
            if (code < 127 || code > 160) {
                EXPECT_NE(font->GetGlyph(code), Glyph{}) << name << " " << code;
            }
        }
        EXPECT_NE(font->GetGlyph(0x2026), Glyph{}) << name;  // the ellipsis
    }
}

TEST_F(SampleFonts, ShortTextDrawsItsGlyphsInTheTextColourOnGl) {
    cHiddenWindow window(1024, 768);
    if (!window.IsOpen()) GTEST_SKIP() << "no OpenGL window here";
    cGraphics* graphics = cGraphics::CreateInstance();
    graphics->SetRenderSystem(platform::CreateRenderSystem({4096, 4096}));
    graphics->SetWindow(&window);
    DisplaySettings settings;
    settings.width = 1024;
    settings.height = 768;
    settings.windowed = true;
    ASSERT_TRUE(graphics->Create(settings));
    {
        const cResourceGroup group(platform::ToProgramPath(Folder("game") + "/localization"));
        cGraphicsText* text = cGraphicsText::CreateInstance();
        cFontResource* font = GetFont("font_ui");
        ASSERT_NE(font, nullptr);
        text->AddFont(0, font);
        font->Release();
        graphics->BeginFrame();
        cCamera camera;
        camera.SetOrtho(0, 0, 1024, 768, 1, 2000);
        Matrix placement;
        MakeTranslationMatrix(placement, Vec3{0, 0, -1000});
        camera.SetView(placement);
        camera.Apply(*graphics);
        Matrix world;
        MakeTranslationMatrix(world, Vec3{100, 100, 0});
        graphics->SetWorldMatrix(world);
        graphics->EnableDepth(false);
        text->SelectFont(0);
        text->Print(0, Color{1, 1, 0, 0}, "HI");

        // World y grows upwards: the line from y 100 covers rows 768 - 100 - lh .. 668.
        const int lh = font->GetDescription().lineHeight;
        std::vector<uint32_t> pixels;
        ASSERT_TRUE(platform::gl::ReadRenderTargetPixels(*graphics->GetDevice(), 80, 768 - 100 - lh,
                                                         80, lh, pixels));
        int firstLit = 80, lit = 0;
        for (int row = 0; row < lh; ++row) {
            for (int column = 0; column < 80; ++column) {
                const uint32_t p = pixels[row * 80 + column];
                if (((p >> 16) & 0xff) < 128) continue;
                ++lit;
                firstLit = std::min(firstLit, column);
                EXPECT_LT(p & 0xffff, 0x2020u) << "a lit pixel is red only";
            }
        }
        const Glyph& h = font->GetGlyph('H');
        EXPECT_NEAR(80 + firstLit, 100 + h.left, 1.0);
        EXPECT_GT(lit, 2 * (h.y2 - h.y1));  // two stems of H and one of I, at least
        std::vector<uint32_t> beside;
        ASSERT_TRUE(platform::gl::ReadRenderTargetPixels(*graphics->GetDevice(), 300, 600, 40, 40,
                                                         beside));
        EXPECT_TRUE(std::all_of(beside.begin(), beside.end(),
                                [](uint32_t p) { return (p & 0xffffff) == 0; }));
        graphics->GetDevice()->EndScene();
        delete text;
    }
    delete graphics;
    delete cConfig::InstancePointer();
}

}  // namespace
