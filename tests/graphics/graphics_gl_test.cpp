// The graphics device on the OpenGL backend under SDL's offscreen driver: the frame start
// clears the whole back buffer, and drawing lands inside the 4:3 viewport only.
#include <gtest/gtest.h>

#include <cstring>

#include "core/config.h"
#include "graphics/graphics.h"
#include "graphics/support/hidden_window.h"
#include "graphics/vertex_buffer.h"
#include "platform/platform_factory.h"
#include "platform/support/gl_support.h"
#include "support/gl_test_window.h"

namespace {

TEST(GraphicsOnGl, PillarBarsStayBlackAndDrawsLandInTheViewport) {
    cHiddenWindow window(1280, 800);
    if (!window.IsOpen()) GTEST_SKIP() << "no OpenGL window here";
    cGraphics* graphics = cGraphics::CreateInstance();
    auto system = platform::CreateRenderSystem({4096, 4096});
    ASSERT_TRUE(system);
    graphics->SetRenderSystem(std::move(system));
    graphics->SetWindow(&window);
    DisplaySettings settings;
    settings.width = 1280;
    settings.height = 800;
    settings.windowed = true;
    ASSERT_TRUE(graphics->Create(settings));
    ASSERT_TRUE(graphics->IsPillarboxed());
    platform::RenderDevice& device = *graphics->GetDevice();

    // A stale frame: white everywhere, bars included.
    platform::Viewport whole{0, 0, 1280, 800, 0, 1};
    device.SetViewport(whole);
    device.Clear(platform::kClearTarget, 0xffffffff, 1.0f, 0);
    graphics->UpdateViewport();

    graphics->BeginFrame();
    float projection[16];
    testing_support::PixelProjection(1066, 800, projection);  // pixels of the viewport
    device.SetTransform(platform::TransformType::Projection, projection);
    {
        cVertexBuffer quad(0x142);
        const auto vertices =
            testing_support::QuadVertices(-100, -100, 2000, 2000, 0.5f, 0xff00ff00);
        quad.SetVertices(vertices.data(), static_cast<unsigned>(vertices.size()));
        quad.Select();
        graphics->DrawTriangles(0, 2);
    }
    std::vector<uint32_t> row;
    ASSERT_TRUE(platform::gl::ReadRenderTargetPixels(device, 0, 400, 1280, 1, row));
    EXPECT_EQ(row[0] & 0xffffff, 0x000000u);     // left bar
    EXPECT_EQ(row[106] & 0xffffff, 0x000000u);   // last pixel of the left bar
    EXPECT_EQ(row[107] & 0xffffff, 0x00ff00u);   // first pixel of the viewport
    EXPECT_EQ(row[1172] & 0xffffff, 0x00ff00u);  // last pixel of the viewport
    EXPECT_EQ(row[1173] & 0xffffff, 0x000000u);  // right bar
    EXPECT_EQ(row[1279] & 0xffffff, 0x000000u);
    EXPECT_EQ(graphics->GetTriangleCount(), 2);
    device.EndScene();
    device.Present();

    delete graphics;
    delete cConfig::InstancePointer();
}

}  // namespace
