// Shader effects on the OpenGL backend under SDL's offscreen driver: a two-pass effect with
// its parameters, an effect drawing into a texture the right way up, and one whose GLSL does
// not compile.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "effect_fixtures.h"
#include "gl_graphics_test.h"
#include "graphics/shader_effect.h"
#include "graphics/texture.h"
#include "image_fixtures.h"
#include "platform/platform_log.h"
#include "support/gl_test_window.h"

namespace {

using effect_fixtures::Bytes;
using effect_fixtures::EffectFile;

std::vector<std::string>& LoggedLines() {
    static std::vector<std::string> lines;
    return lines;
}

class EffectOnGl : public GlGraphicsTest {
protected:
    void TearDown() override {
        platform::SetLogSink(nullptr);
        GlGraphicsTest::TearDown();
    }

    // Draws the rectangle once per pass of the effect; returns the number of passes drawn.
    int DrawThrough(cShaderEffect& effect, float x0, float y0, float x1, float y1) {
        SelectQuad(x0, y0, x1, y1, ~0u);
        int passes = 0;
        while (effect.NextPass()) {
            graphics->DrawTriangles(0, 2);
            ++passes;
        }
        return passes;
    }
};

TEST_F(EffectOnGl, TwoPassesDrawWithTheTextureMatrixAndColour) {
    // Pass 0 paints green; pass 1 blends half of grey texture x colour over it.
    cShaderEffect effect(Bytes(EffectFile(
        {"o_color = vec4(0.0, 1.0, 0.0, 1.0);", "o_color = texture(g_Texture0, v_tc) * g_Color.yzwx;"})));
    const cTexture grey(image_fixtures::Png(image_fixtures::Solid(100, 60, 0xff808080)), 0, true);
    effect.SetStageTexture(0, &grey);
    effect.SetColor(Color{0.5f, 1.0f, 0.5f, 0.0f});
    EXPECT_EQ(DrawThrough(effect, 100, 100, 300, 300), 2);
    std::string why;
    // red 0.5 * 0.502 = 0.251 -> 64; green 0.5 * 0.251 + 0.5 -> 160.
    EXPECT_TRUE(testing_support::ColorNear(Pixel(200, 200) | 0xff000000, 0xff40a000, 3, &why))
        << why;
    // The padding of the texture is never sampled: its matrix scales into the picture.
    EXPECT_TRUE(testing_support::ColorNear(Pixel(290, 290) | 0xff000000, 0xff40a000, 3, &why))
        << why;
    EXPECT_EQ(Pixel(50, 50) & 0xffffff, 0u);
}

TEST_F(EffectOnGl, DrawsIntoATextureTheRightWayUp) {
    cShaderEffect effect(Bytes(EffectFile({"o_color = vec4(1.0, 0.0, 0.0, 1.0);"})));
    std::unique_ptr<cTexture> target(cTexture::CreateScreenTarget());
    graphics->SetRenderTarget(target.get());
    graphics->Clear(0xff0000ff);
    EXPECT_EQ(DrawThrough(effect, 0, 0, 1024, 200), 1);
    EXPECT_EQ(Pixel(512, 10) & 0xffffff, 0xff0000u);
    EXPECT_EQ(Pixel(512, 700) & 0xffffff, 0x0000ffu);
    graphics->SetRenderTarget(static_cast<cTexture*>(nullptr));
}

TEST_F(EffectOnGl, GlslThatDoesNotCompileIsLoggedOnceAndDrawsNothing) {
    LoggedLines().clear();
    platform::SetLogSink([](platform::LogLevel, const char* message) {
        LoggedLines().push_back(message);
    });
    cShaderEffect broken(Bytes(effect_fixtures::BrokenEffectFile()));
    ASSERT_TRUE(broken.IsUsable());  // it parsed; compiling comes at the first draw
    graphics->Clear(0xff102030);
    EXPECT_EQ(DrawThrough(broken, 0, 0, 1024, 768), 0);
    EXPECT_EQ(DrawThrough(broken, 0, 0, 1024, 768), 0);
    EXPECT_EQ(Pixel(512, 384) & 0xffffff, 0x102030u);
    int compileErrors = 0;
    for (const std::string& line : LoggedLines()) {
        if (line.find("failed to compile") != std::string::npos) ++compileErrors;
    }
    EXPECT_EQ(compileErrors, 1);
    // The stage states still draw afterwards.
    Device().SetTexture(0, nullptr);
    DrawQuad(0, 0, 1024, 768, 0xff00ff00);
    EXPECT_EQ(Pixel(512, 384) & 0xffffff, 0x00ff00u);
}

TEST_F(EffectOnGl, TheSampleGamesEffectCompilesAndDraws) {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/demo/recipes/effects/paper_tint.fx");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    cShaderEffect paper(Bytes(text));
    const cTexture white(image_fixtures::Png(image_fixtures::Solid(8, 8, ~0u)), 0, true);
    paper.SetStageTexture(0, &white);
    paper.SetColor(Color{1, 1, 1, 1});
    EXPECT_EQ(DrawThrough(paper, 0, 0, 1024, 768), 1);
    const uint32_t pixel = Pixel(512, 384);
    EXPECT_GT((pixel >> 16) & 0xff, pixel & 0xff);  // warmer: more red than blue
}

TEST_F(EffectOnGl, EffectAndTextureMadeOnABuilderThreadDrawOnTheMainThread) {
    std::unique_ptr<cShaderEffect> effect;
    std::unique_ptr<cTexture> texture;
    std::thread builder([&] {
        effect = std::make_unique<cShaderEffect>(
            Bytes(EffectFile({"o_color = texture(g_Texture0, v_tc);"})));
        texture = std::make_unique<cTexture>(
            image_fixtures::Png(image_fixtures::Solid(16, 16, 0xff2080c0)), 0, true);
    });
    builder.join();
    effect->SetStageTexture(0, texture.get());
    EXPECT_EQ(DrawThrough(*effect, 0, 0, 1024, 768), 1);
    EXPECT_EQ(Pixel(512, 384) & 0xffffff, 0x2080c0u);
}

}  // namespace
