/*
 * Brings up a graphics device on a real OpenGL window and leaves it inside an open frame, so a
 * derived test can draw and read pixels at once. SetUp gives the same pixel projection to the
 * device and to cGraphics; TearDown ends and presents the frame before deleting the device.
 */
#include "gl_graphics_test.h"

#include <algorithm>
#include <vector>

#include "core/config.h"
#include "graphics/vertex_buffer.h"
#include "platform/platform_factory.h"
#include "platform/support/gl_support.h"
#include "support/gl_graphics.h"
#include "support/gl_test_window.h"

void GlGraphicsTest::SetUp() {
    if (!window.IsOpen()) GTEST_SKIP() << "no OpenGL window here";
    graphics = testing_support::CreateGraphicsOnGl(window);
    ASSERT_NE(graphics, nullptr);
    graphics->BeginFrame();
    float projection[16];
    testing_support::PixelProjection(1024, 768, projection);
    Device().SetTransform(platform::TransformType::Projection, projection);
    Matrix viewProjection;
    // Relies on Matrix holding its 16 floats contiguously from _11, in the order of the projection
    // array.
    std::copy(projection, projection + 16, &viewProjection._11);
    graphics->SetViewProjectionMatrix(viewProjection);
    graphics->SetWorldMatrix(kIdentityMatrix);
}

void GlGraphicsTest::TearDown() {
    // The buffer goes before the graphics object it was made under. After a skipped SetUp,
    // graphics is still null and the frame calls are passed over.
    m_quad.reset();
    if (graphics) {
        Device().SetTexture(0, nullptr);
        Device().EndScene();
        Device().Present();
    }
    delete graphics;
    delete cConfig::InstancePointer();
}

void GlGraphicsTest::SelectQuad(float x0, float y0, float x1, float y1, uint32_t diffuse) {
    // Kept in a member so that the selected buffer outlives this call and can still be drawn from.
    m_quad = std::make_unique<cVertexBuffer>(0x142);
    const auto vertices = testing_support::QuadVertices(x0, y0, x1, y1, 0.5f, diffuse);
    m_quad->SetVertices(vertices.data(), static_cast<unsigned>(vertices.size()));
    m_quad->Select();
}

void GlGraphicsTest::DrawQuad(float x0, float y0, float x1, float y1, uint32_t diffuse) {
    SelectQuad(x0, y0, x1, y1, diffuse);
    graphics->DrawTriangles(0, 2);
}

uint32_t GlGraphicsTest::Pixel(int x, int y) {
    std::vector<uint32_t> pixel;
    EXPECT_TRUE(platform::gl::ReadRenderTargetPixels(Device(), x, y, 1, 1, pixel));
    return pixel.empty() ? 0 : pixel[0];
}
