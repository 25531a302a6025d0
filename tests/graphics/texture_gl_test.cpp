// Textures on the OpenGL backend under SDL's offscreen driver: a screen target drawn into and
// then sampled onto the back buffer keeps its top row at the top.
#include <memory>

#include "gl_graphics_test.h"
#include "graphics/texture.h"

namespace {

using TextureOnGl = GlGraphicsTest;

TEST_F(TextureOnGl, ScreenTargetSamplesTopRowFirst) {
    std::unique_ptr<cTexture> target(cTexture::CreateScreenTarget());
    ASSERT_FALSE(target->IsEmpty());
    graphics->SetRenderTarget(target.get());
    graphics->Clear(0xff0000ff);
    Device().SetTexture(0, nullptr);
    DrawQuad(0, 0, 1024, 200, 0xffff0000);  // a red band along the top
    graphics->SetRenderTarget(static_cast<cTexture*>(nullptr));

    target->Apply(0);
    DrawQuad(0, 0, 1024, 768, 0xffffffff);
    EXPECT_EQ(Pixel(512, 10) & 0xffffff, 0xff0000u);
    EXPECT_EQ(Pixel(512, 190) & 0xffffff, 0xff0000u);
    EXPECT_EQ(Pixel(512, 210) & 0xffffff, 0x0000ffu);
    EXPECT_EQ(Pixel(512, 760) & 0xffffff, 0x0000ffu);
}

}  // namespace
