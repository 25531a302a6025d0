// The fixture of the OpenGL device's pixel tests: a 64 x 48 hidden window with a device whose
// projection maps pixels, cleared to black, and helpers that make buffers and textures and
// draw from them. Colours compare within 2 steps per channel.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render_device.h"
#include "support/gl_test_window.h"

namespace gl_device_fixture {

constexpr int kWidth = 64, kHeight = 48;
constexpr int kTolerance = 2;

class GlDeviceTest : public ::testing::Test {
protected:
    void SetUp() override;

    platform::RenderDevice& device() { return m_window.device(); }
    uint32_t Rgb(int x, int y) { return m_window.Pixel(x, y) & 0x00ffffffu; }
    void ExpectRgb(int x, int y, uint32_t expected);

    // Draws the vertices as a triangle list from a fresh managed buffer.
    void Draw(const std::vector<testing_support::ColorVertex>& vertices);
    std::shared_ptr<platform::DeviceBuffer> VertexBuffer(
        const std::vector<testing_support::ColorVertex>& vertices);
    std::shared_ptr<platform::DeviceBuffer> IndexBuffer(const std::vector<uint16_t>& indices);
    // Clears, then draws the first six indices' two triangles of the stream.
    void DrawIndexed(const std::shared_ptr<platform::DeviceBuffer>& vertices,
                     const std::shared_ptr<platform::DeviceBuffer>& indices, uint32_t fvf = 0x142);
    // Two quads side by side: vertices 0-5 the left half, 6-11 the right one.
    std::shared_ptr<platform::DeviceBuffer> Halves(uint32_t left, uint32_t right);
    // A texture of the given pixels (0xAARRGGBB), managed pool.
    std::shared_ptr<platform::DeviceTexture> Texture(int width, int height,
                                                     const std::vector<uint32_t>& pixels);

    testing_support::GlTestWindow m_window{kWidth, kHeight};
};

}  // namespace gl_device_fixture
