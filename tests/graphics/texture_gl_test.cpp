// Textures on the OpenGL backend under SDL's offscreen driver: a screen target drawn into and
// then sampled onto the back buffer keeps its top row at the top.
#include <gtest/gtest.h>

#include "core/config.h"
#include "graphics/graphics.h"
#include "graphics/support/hidden_window.h"
#include "graphics/texture.h"
#include "graphics/vertex_buffer.h"
#include "platform/platform_factory.h"
#include "platform/support/gl_support.h"
#include "support/gl_test_window.h"

namespace {

void DrawQuad(cGraphics& graphics, float x0, float y0, float x1, float y1, uint32_t diffuse) {
    cVertexBuffer quad(0x142);
    const auto vertices = testing_support::QuadVertices(x0, y0, x1, y1, 0.5f, diffuse);
    quad.SetVertices(vertices.data(), static_cast<unsigned>(vertices.size()));
    quad.Select();
    graphics.DrawTriangles(0, 2);
}

TEST(TextureOnGl, ScreenTargetSamplesTopRowFirst) {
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
    platform::RenderDevice& device = *graphics->GetDevice();
    {
        std::unique_ptr<cTexture> target(cTexture::CreateScreenTarget());
        ASSERT_FALSE(target->IsEmpty());
        graphics->BeginFrame();
        float projection[16];
        testing_support::PixelProjection(1024, 768, projection);
        device.SetTransform(platform::TransformType::Projection, projection);

        graphics->SetRenderTarget(target.get());
        graphics->Clear(0xff0000ff);
        device.SetTexture(0, nullptr);
        DrawQuad(*graphics, 0, 0, 1024, 200, 0xffff0000);  // a red band along the top
        graphics->SetRenderTarget(static_cast<cTexture*>(nullptr));

        target->Apply(0);
        DrawQuad(*graphics, 0, 0, 1024, 768, 0xffffffff);
        std::vector<uint32_t> column;
        ASSERT_TRUE(platform::gl::ReadRenderTargetPixels(device, 512, 0, 1, 768, column));
        EXPECT_EQ(column[10] & 0xffffff, 0xff0000u);
        EXPECT_EQ(column[190] & 0xffffff, 0xff0000u);
        EXPECT_EQ(column[210] & 0xffffff, 0x0000ffu);
        EXPECT_EQ(column[760] & 0xffffff, 0x0000ffu);
        device.SetTexture(0, nullptr);
        device.EndScene();
        device.Present();
    }
    delete graphics;
    delete cConfig::InstancePointer();
}

}  // namespace
