// Drawing text on the recording device: one indexed draw over the shared quad indices with
// the text colour as texture factor, split past 16384 glyphs; alignment in the text area;
// Print; fonts that cannot draw; the debug overlay's line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "font_fixtures.h"
#include "graphics/debug_manager.h"
#include "graphics/text/graphics_text.h"
#include "support/graphics_fixture.h"

namespace {

using font_fixtures::LogLines;
using platform::RenderState;
using platform::StageState;

// Each printable code's glyph is one pixel column at x = code, so the drawn text can be read
// back from the quads' texture coordinates.
FontDescription CodeFont() {
    // Entries without a printable code keep a default Glyph. The space (32) is one of them, so it
    // adds no quad and never appears in the text read back.
    FontDescription font;
    font.textureName = "codes_atlas";
    font.glyphs.assign(256, Glyph{});
    for (int c = 33; c < 127; ++c) font.glyphs[c] = Glyph{c, 0, c + 1, 16, 0, 1};
    font.lineHeight = 16;
    return font;
}

// Gives each test a fresh device, font registry and text object. Tests clear the recorded calls
// just before the drawing they check, so that Draws() holds only its calls.
class GraphicsTextTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fixture.Create(1024, 768));
        // The width of 256 is what DrawnText multiplies by, so the two must change together: 'n'
        // is code 110, its left edge is at u = 110 / 256, and that scales back to 110.
        registry.AddTexture("codes_atlas", 256, 32);
        registry.AddTexture("letters_atlas", 256, 256);
        text = cGraphicsText::CreateInstance();
    }
    // Runs before the members are destroyed, so the text object lets go of its fonts while the
    // registry and the device still exist. A test that deletes the text itself must set the
    // pointer to null.
    void TearDown() override { delete text; }

    std::vector<std::string> Draws() { return fixture.device().CallsStartingWith("DrawIndexed"); }

    // The text the last draw holds, read back through the code font's columns.
    std::string DrawnText() {
        cVertexBuffer& buffer = text->GetVertexBuffer();
        const auto* v = static_cast<const TextVertex*>(buffer.Lock(0, 0, true));
        std::string drawn;
        // Four vertices make one glyph, and the first holds the left edge, which is the code. The
        // right edge would read as the next code. A failed lock gives an empty string.
        for (unsigned i = 0; v && i < buffer.GetUsed(); i += 4) {
            // Adding a half before the cast rounds to the nearest code, so a slightly low float
            // does not yield the code before it.
            drawn += static_cast<char>(v[i].u * 256 + 0.5f);
        }
        buffer.Unlock();
        return drawn;
    }

    testing_support::GraphicsFixture fixture;
    font_fixtures::Registry registry;
    cGraphicsText* text = nullptr;
};

TEST_F(GraphicsTextTest, ALayoutIsOneDrawTintedByTheColour) {
    text->AddFont(3, registry.AddFont("letters", font_fixtures::Letters()));
    std::vector<TextVertex> storage(40);
    TextLayout layout;
    layout.vertices = storage.data();
    const int area[4] = {0, 0, 200, 100};
    ASSERT_TRUE(text->Layout(3, area, layout, Color{1, 1, 1, 1}, u"ab cd", 0));
    fixture.graphics().BeginFrame();
    fixture.device().ClearCalls();
    const Color colour{0.5f, 1, 0, 0};
    text->DrawLayout(layout, colour);
    // Four letters give 4 * 4 = 16 vertices and 4 * 2 = 8 triangles; the space in "ab cd" gives
    // none.
    EXPECT_EQ(Draws(), (std::vector<std::string>{"DrawIndexedPrimitive(0, 0, 16, 0, 8)"}));
    const platform::RenderStateBlock& states = fixture.device().States();
    EXPECT_EQ(states.Get(RenderState::TextureFactor), ColorToArgb(colour));
    EXPECT_EQ(states.Get(0, StageState::ColorOp), platform::kTopModulate);
    EXPECT_EQ(states.Get(0, StageState::ColorArg1), platform::kTaTexture);
    EXPECT_EQ(states.Get(0, StageState::ColorArg2), platform::kTaTFactor);
    EXPECT_EQ(states.Get(0, StageState::AlphaArg1), platform::kTaTexture);
    EXPECT_EQ(states.Get(0, StageState::AlphaArg2), platform::kTaTFactor);
    EXPECT_EQ(fixture.graphics().GetTriangleCount(), 0);  // text is not counted

    // With this flag the alpha comes from the vertices instead of the texture factor. It is set by
    // hand on the finished layout, as DrawLayout reads it at draw time.
    layout.flags = kTextVertexAlpha;
    text->DrawLayout(layout, colour);
    EXPECT_EQ(states.Get(0, StageState::AlphaArg2), platform::kTaDiffuse);
}

TEST_F(GraphicsTextTest, MoreThan16384GlyphsTakeOneDrawPer16384WithABaseVertex) {
    cFontResource* font = registry.AddFont("letters", font_fixtures::Letters());
    text->AddFont(0, font);
    std::vector<TextVertex> storage(4 * 40000);
    TextLayout layout;
    // The layout is filled in by hand, since only the vertex count matters here. 40000 glyphs
    // split into 16384 + 16384 + 7232, and the last part has 7232 * 4 = 28928 vertices and 14464
    // triangles. Each base vertex moves on by 16384 * 4 = 65536, the most that 16-bit indices can
    // reach, so every draw can start again at index 0.
    layout.font = font;
    layout.vertices = storage.data();
    layout.vertexCount = 4 * 40000;
    fixture.device().ClearCalls();
    text->DrawLayout(layout, Color{1, 1, 1, 1});
    EXPECT_EQ(Draws(), (std::vector<std::string>{"DrawIndexedPrimitive(0, 0, 65536, 0, 32768)",
                                                 "DrawIndexedPrimitive(65536, 0, 65536, 0, 32768)",
                                                 "DrawIndexedPrimitive(131072, 0, 28928, 0, 14464)"}));
    EXPECT_EQ(text->GetLastDrawCalls(), 3);
}

TEST_F(GraphicsTextTest, LayoutTransformAlignsTheBoundsInTheTextArea) {
    struct Case {
        uint32_t flags;
        float x, y;
    };
    // Bounds x 5..45, y 0..32 in the area 10, 20 .. 210, 120.
    const Case cases[] = {{0, 0, 0},
                          {kTextAlignRight, 165, 0},
                          {kTextAlignCentre, 75, 0},
                          {kTextAlignRight | kTextAlignCentre, 0, 0},
                          {kTextAlignTop, 0, 88},
                          {kTextAlignMiddle, 0, 34},
                          {0x8, 0, 0},
                          {kTextAlignCentre | kTextAlignMiddle, 75, 34}};
    text->area = TextArea{10, 20, 210, 120};
    for (const Case& c : cases) {
        // The world matrix is set again for each case because the shift is added to it; otherwise
        // the shifts would pile up. The start is not zero, to show that it is kept.
        Matrix start;
        MakeTranslationMatrix(start, Vec3{1, 2, 3});
        fixture.graphics().SetWorldMatrix(start);
        TextLayout layout;
        layout.flags = c.flags;
        layout.bounds.FromPoints(Vec3{5, 0, 0}, Vec3{45, 32, 0});
        text->SetLayoutTransform(layout);
        const Matrix& world = fixture.graphics().GetWorldMatrix();
        EXPECT_FLOAT_EQ(world._41, 1 + c.x) << c.flags;
        EXPECT_FLOAT_EQ(world._42, 2 + c.y) << c.flags;
        EXPECT_FLOAT_EQ(world._43, 3) << c.flags;
    }
}

TEST_F(GraphicsTextTest, PrintFormatsOneLineAtTheTopOfTheArea) {
    text->AddFont(0, registry.AddFont("codes", CodeFont()));
    text->SelectFont(0);
    // Print's alignment adds to the current world matrix, so the height checked below needs a
    // known start.
    fixture.graphics().SetWorldMatrix(kIdentityMatrix);
    fixture.device().ClearCalls();
    text->Print(kTextAlignTop, Color{1, 1, 1, 1}, "n=%d %s", 42, "ok!");
    EXPECT_EQ(DrawnText(), "n=42ok!");
    // Seven visible glyphs: 7 * 4 = 28 vertices and 7 * 2 = 14 triangles.
    EXPECT_EQ(Draws(), (std::vector<std::string>{"DrawIndexedPrimitive(0, 0, 28, 0, 14)"}));
    EXPECT_FLOAT_EQ(fixture.graphics().GetWorldMatrix()._42, 768 - 16);
    EXPECT_EQ(fixture.device().States().Get(0, StageState::AlphaArg2), platform::kTaTFactor);

    fixture.device().ClearCalls();
    text->SelectFont(5);
    // Selecting an unknown id leaves no font selected, even though font 0 exists; Layout, in
    // contrast, falls back to another font.
    EXPECT_EQ(text->GetSelectedFont(), -1);
    text->Print(0, Color{1, 1, 1, 1}, "unseen");
    // A working font is selected again, so that only the empty text can be the reason for drawing
    // nothing.
    text->SelectFont(0);
    text->Print(0, Color{1, 1, 1, 1}, "%s", "");
    EXPECT_TRUE(Draws().empty());
}

TEST_F(GraphicsTextTest, FontsThatCannotDrawAreReportedOnceAndDrawNothing) {
    LogLines log;
    std::vector<TextVertex> storage(40);
    TextLayout layout;
    layout.vertices = storage.data();
    const int area[4] = {0, 0, 100, 100};
    EXPECT_FALSE(text->Layout(0, area, layout, Color{}, u"ab", 0));
    // The same failure a second time must not add a second log line.
    EXPECT_FALSE(text->Layout(0, area, layout, Color{}, u"ab", 0));
    EXPECT_EQ(LogLines::Count("no font is registered"), 1u);

    text->AddFont(2, registry.AddFont("blind", font_fixtures::Letters("missing_atlas")));
    text->AddFont(7, registry.AddFont("letters", font_fixtures::Letters()));
    EXPECT_FALSE(text->Layout(2, area, layout, Color{}, u"ab", 0));
    EXPECT_FALSE(text->Layout(1, area, layout, Color{}, u"ab", 0));  // falls back to id 2
    EXPECT_EQ(LogLines::Count("font blind has no texture"), 1u);
    // A failed Layout leaves an empty layout without a font, which DrawLayout must accept and
    // skip.
    EXPECT_EQ(layout.vertexCount, 0);
    EXPECT_EQ(layout.font, nullptr);
    fixture.device().ClearCalls();
    text->DrawLayout(layout, Color{1, 1, 1, 1});
    text->SelectFont(2);
    text->Print(0, Color{1, 1, 1, 1}, "ab");
    EXPECT_TRUE(Draws().empty());
    // Fonts that failed earlier do not affect one that works: two letters give 8 vertices.
    EXPECT_TRUE(text->Layout(7, area, layout, Color{}, u"ab", 0));
    EXPECT_EQ(layout.vertexCount, 8);
}

TEST_F(GraphicsTextTest, AddFontHoldsOneReferencePerEntry) {
    cFontResource* first = registry.AddFont("letters", font_fixtures::Letters());
    cFontResource* second = registry.AddFont("codes", CodeFont());
    text->AddFont(0, first);
    text->AddFont(1, first);
    EXPECT_EQ(first->GetRefCount(), 2);
    // Checked while references are held, so that the null texture at the end shows a release and
    // not a texture that was never loaded.
    ASSERT_NE(first->GetTexture(), nullptr);
    // Replacing an entry releases the old font's reference for that entry only; entry 1 still
    // holds the first font.
    text->AddFont(0, second);
    EXPECT_EQ(first->GetRefCount(), 1);
    EXPECT_EQ(second->GetRefCount(), 1);
    delete text;
    text = nullptr;
    // The fonts are still read after their last reference is gone, so dropping to zero must free
    // the texture but not the font object.
    EXPECT_EQ(first->GetRefCount(), 0);
    EXPECT_EQ(first->GetTexture(), nullptr);
    EXPECT_EQ(second->GetRefCount(), 0);
}

TEST_F(GraphicsTextTest, OverlayShowsTheRateOfTheFramesDrawnAndTheSceneTriangles) {
    text->AddFont(0, registry.AddFont("codes", CodeFont()));
    cDebugManager overlay(1024, 768, 1, 2000, Vec3{0, 0, 0});
    overlay.Update(1.0f);
    EXPECT_FLOAT_EQ(overlay.GetFramesPerSecond(), 0);  // hidden: nothing was counted
    fixture.graphics().BeginFrame();
    for (int frame = 0; frame < 60; ++frame) {
        // 60 steps of 1/64 s come to 0.9375 s, and the 1/16 s below completes exactly one second
        // with 60 frames drawn. Powers of two add up without rounding error.
        overlay.Update(1.0f / 64);
        overlay.Draw();
    }
    overlay.Update(1.0f / 16);
    EXPECT_FLOAT_EQ(overlay.GetFramesPerSecond(), 60);
    fixture.graphics().DrawTriangles(0, 12);
    overlay.Draw();
    EXPECT_EQ(DrawnText(), "FPS=60.00,tri:12");
    EXPECT_FLOAT_EQ(fixture.graphics().GetWorldMatrix()._42, 768 - 16);
    EXPECT_TRUE(fixture.graphics().IsDepthOn());  // restored after the line
    // Only the one Draw since the last rate counts, so the rate is 1 frame / 2.5 s = 0.4: it is
    // divided by the time that really passed, not by one second.
    overlay.Update(2.5f);
    EXPECT_FLOAT_EQ(overlay.GetFramesPerSecond(), 1 / 2.5f);
}

}  // namespace
