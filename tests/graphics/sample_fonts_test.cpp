// The sample game's fonts as the data builder makes them: every font covers Latin-1 within its
// atlas, and draws on OpenGL (SDL's offscreen driver) where its glyphs say.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/resources/resource_group.h"
#include "core/resources/resource_manager.h"
#include "game/support/sample_services.h"
#include "gl_graphics_test.h"
#include "graphics/camera.h"
#include "graphics/graphics.h"
#include "graphics/text/font_resource.h"
#include "graphics/text/graphics_text.h"
#include "platform/native_path.h"
#include "platform/support/gl_support.h"
#include "support/graphics_fixture.h"

namespace {

namespace fs = std::filesystem;

// Both fixtures open the localization folder as a resource group, but they check different ends of
// it. SampleFonts inspects the font data: it finds each name in the group, loads its texture and
// looks through the glyph table. SampleFontOnGl prints one short string through a camera and reads
// the pixels back. The resource types are registered in SetUp, before a test builds its group, and
// the resource manager is deleted once the checks are done.
const char* const kFonts[] = {"font_ui",  "font_title", "font_mono",    "font_small",
                              "font_big", "font_ink",   "font_ink_bold"};

class SampleFonts : public testing::Test {
public:
    // The localization group of the sample game folder the build makes.
    static std::string Localization() {
        return (cSampleServices::Folder() / "localization").string();
    }

protected:
    // A fatal failure here makes googletest skip the test body, so a missing folder is reported
    // once, with its path.
    void SetUp() override {
        ASSERT_TRUE(fs::is_directory(Localization())) << Localization();
        RegisterGraphicsResourceTypes();
    }
    // Runs after the body's locals are gone, so the manager outlives the group and the graphics
    // fixture.
    void TearDown() override { delete cResourceManager::InstancePointer(); }

    // Null means either that no resource has the name or that the first one that has it isn't a
    // font.
    static cFontResource* FontIn(const cResourceGroup& group, const std::string& name) {
        for (cResource* resource : group.GetResources()) {
            if (resource->GetName() == name) return dynamic_cast<cFontResource*>(resource);
        }
        return nullptr;
    }

};

TEST_F(SampleFonts, EveryFontCoversLatin1WithinItsAtlas) {
    testing_support::GraphicsFixture graphics;
    ASSERT_TRUE(graphics.Create(800, 600));
    const cResourceGroup folder(platform::ToProgramPath(Localization()));
    for (const char* name : kFonts) {
        cFontResource* font = FontIn(folder, name);
        ASSERT_NE(font, nullptr) << name;
        // A copy, taken before the texture is loaded, so that a change made to the description
        // while loading shows in the comparison below.
        const FontDescription declared = font->GetDescription();
        font->AddRef();
        ASSERT_NE(font->GetUsableTexture(), nullptr) << name;
        EXPECT_EQ(font->GetDescription(), declared) << name << ": no glyph outside the atlas";
        font->Release();
        EXPECT_EQ(declared.textureName, std::string(name) + "_atlas");
        EXPECT_GT(declared.lineHeight, 10) << name;
        EXPECT_GT(declared.spaceWidth, 2) << name;
        // Codes 127 to 160 are skipped: they are control codes and the no-break space, which have
        // no ink. The plain space, 32, is covered by spaceWidth instead.
        for (int code = 33; code < 256; ++code) {
            if (code < 127 || code > 160) {
                EXPECT_NE(font->GetGlyph(code), Glyph{}) << name << " " << code;
            }
        }
        EXPECT_NE(font->GetGlyph(0x2026), Glyph{}) << name;  // the ellipsis
    }
}

// Drawn through a camera as the game's are: world y grows upwards, so the line from y 100
// covers the rows 768 - 100 - line height .. 668 from the top.
class SampleFontOnGl : public GlGraphicsTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::is_directory(SampleFonts::Localization()));
        RegisterGraphicsResourceTypes();
        GlGraphicsTest::SetUp();
        if (!graphics) return;
        // One unit is one pixel here. The view's offset of 1000 puts the text plane z = 0 between
        // the near distance 1 and the far distance 2000.
        camera.SetOrtho(0, 0, 1024, 768, 1, 2000);
        Matrix placement;
        MakeTranslationMatrix(placement, Vec3{0, 0, -1000});
        camera.SetView(placement);
        camera.Apply(*graphics);
    }

    cCamera camera;
};

TEST_F(SampleFontOnGl, ShortTextDrawsItsGlyphsInTheTextColour) {
    const cResourceGroup group(platform::ToProgramPath(SampleFonts::Localization()));
    cGraphicsText* text = cGraphicsText::CreateInstance();
    cFontResource* font = GetFont("font_ui");
    ASSERT_NE(font, nullptr);
    text->AddFont(0, font);
    font->Release();
    Matrix world;
    MakeTranslationMatrix(world, Vec3{100, 100, 0});
    graphics->SetWorldMatrix(world);
    graphics->EnableDepth(false);
    text->SelectFont(0);
    text->Print(0, Color{1, 1, 0, 0}, "HI");

    const int lh = font->GetDescription().lineHeight;
    std::vector<uint32_t> pixels;
    // With a line height of 20 the block read covers rows 648 to 667. It starts at column 80, 20
    // pixels left of the pen, so the left edge of the H lies inside it.
    const int top = 768 - 100 - lh;
    ASSERT_TRUE(platform::gl::ReadRenderTargetPixels(Device(), 80, top, 80, lh, pixels));
    int firstLit = 80, lit = 0;
    for (int i = 0; i < 80 * lh; ++i) {
        // Only pixels with at least half red count as lit, which leaves out the faint edges of the
        // glyphs.
        if (((pixels[i] >> 16) & 0xff) < 128) continue;
        ++lit;
        firstLit = std::min(firstLit, i % 80);
        EXPECT_LT(pixels[i] & 0xffff, 0x2020u) << "a lit pixel is red only";
    }
    const Glyph& h = font->GetGlyph('H');
    // firstLit counts from column 80 and h.left from the pen at 100. With a left of 1, the first
    // lit column should be 101, that is firstLit 21, give or take one.
    EXPECT_NEAR(80 + firstLit, 100 + h.left, 1.0);
    EXPECT_GT(lit, 2 * (h.y2 - h.y1));  // two stems of H and one of I, at least
    // Two rows just outside the line and one far above it have to stay black; the mask drops
    // alpha.
    for (const int y : {top - 2, 668 + 2, 300}) {
        EXPECT_EQ(Pixel(110, y) & 0xffffff, 0u) << y;
    }
    delete text;
    delete cResourceManager::InstancePointer();
}

}  // namespace
