/*
 * Gives the OpenGL device tests their common ground: a known starting state, short ways to make
 * buffers and textures, and draws whose result is read back as pixels. SetUp installs a pixel
 * projection and clears the target, so tests place vertices in pixel coordinates. The draw helpers
 * then set the stream and vertex format before issuing the call, and ExpectRgb compares one pixel
 * within a tolerance.
 */
#include "gl_device_fixture.h"

#include <cstring>
#include <string>

namespace gl_device_fixture {

using namespace platform;
using testing_support::ColorVertex;
using testing_support::QuadVertices;

void GlDeviceTest::SetUp() {
    // The skip macro returns from SetUp, so the device isn't touched without a context, and the
    // test body doesn't run.
    if (!m_window.ok()) GTEST_SKIP() << "no OpenGL 3.3 context here";
    float projection[16];
    testing_support::PixelProjection(kWidth, kHeight, projection);
    device().SetTransform(TransformType::Projection, projection);
    device().Clear(kClearTarget | kClearZBuffer, 0xff000000, 1.0f, 0);
}

void GlDeviceTest::ExpectRgb(int x, int y, uint32_t expected) {
    std::string why;
    EXPECT_TRUE(testing_support::ColorNear(Rgb(x, y), expected, kTolerance, &why))
        << "at " << x << "," << y << ": " << why;
}

void GlDeviceTest::Draw(const std::vector<ColorVertex>& vertices) {
    device().SetStreamSource(VertexBuffer(vertices), 0, sizeof(ColorVertex));
    device().SetFVF(0x142);
    // A triangle list takes three vertices per triangle: a six-vertex rectangle draws 2. The
    // assertion macro returns from the function on failure, which needs a void return type.
    ASSERT_EQ(device().DrawPrimitive(PrimitiveType::TriangleList, 0,
                                     static_cast<uint32_t>(vertices.size() / 3)),
              RenderResult::Ok);
}

std::shared_ptr<DeviceBuffer> GlDeviceTest::VertexBuffer(const std::vector<ColorVertex>& vertices) {
    const uint32_t bytes = static_cast<uint32_t>(vertices.size() * sizeof(ColorVertex));
    auto buffer = device().CreateVertexBuffer(bytes, kUsageWriteOnly, 0x142, Pool::Managed);
    // Length 0 is passed to Lock, yet the full byte count is copied, so the lock has to cover the
    // whole buffer.
    std::memcpy(buffer->Lock(0, 0, kLockNone), vertices.data(), bytes);
    buffer->Unlock();
    return buffer;
}

std::shared_ptr<DeviceBuffer> GlDeviceTest::IndexBuffer(const std::vector<uint16_t>& indices) {
    const uint32_t bytes = static_cast<uint32_t>(indices.size() * 2);
    auto buffer = device().CreateIndexBuffer(bytes, kUsageWriteOnly, Pool::Managed);
    std::memcpy(buffer->Lock(0, 0, kLockNone), indices.data(), bytes);
    buffer->Unlock();
    return buffer;
}

void GlDeviceTest::DrawIndexed(const std::shared_ptr<DeviceBuffer>& vertices,
                               const std::shared_ptr<DeviceBuffer>& indices, uint32_t fvf) {
    // Just the colour is cleared; depth values from an earlier draw stay.
    device().Clear(kClearTarget, 0xff000000, 1.0f, 0);
    device().SetStreamSource(vertices, 0, sizeof(ColorVertex));
    device().SetFVF(fvf);
    device().SetIndices(indices);
    // The call names 12 vertices and draws 2 triangles, which fits the two rectangles from Halves:
    // six indices choose which part gets painted.
    ASSERT_EQ(device().DrawIndexedPrimitive(PrimitiveType::TriangleList, 0, 0, 12, 0, 2),
              RenderResult::Ok);
}

std::shared_ptr<DeviceBuffer> GlDeviceTest::Halves(uint32_t left, uint32_t right) {
    auto vertices = QuadVertices(0, 0, 32, 48, 0.5f, left);
    auto second = QuadVertices(32, 0, 64, 48, 0.5f, right);
    // The left rectangle owns vertices 0..5 and the right one 6..11. Tests that index into the
    // buffer depend on this order.
    vertices.insert(vertices.end(), second.begin(), second.end());
    return VertexBuffer(vertices);
}

std::shared_ptr<DeviceTexture> GlDeviceTest::Texture(int width, int height,
                                                     const std::vector<uint32_t>& pixels) {
    auto texture =
        device().CreateTexture(width, height, kUsageNone, SurfaceFormat::A8R8G8B8, Pool::Managed);
    LockedRect rect = texture->LockRect();
    // The pixels go in as one block with no step between rows, so rows must lie end to end in the
    // locked memory, and the list must hold no more than width * height entries. A 2x1 texture
    // takes 8 bytes.
    std::memcpy(rect.bits, pixels.data(), pixels.size() * 4);
    texture->UnlockRect();
    return texture;
}

}  // namespace gl_device_fixture
