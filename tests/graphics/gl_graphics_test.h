// A graphics device on the OpenGL backend in a hidden 1024x768 window, in a frame with a pixel
// projection (y down), for pixel tests of what draws through cGraphics. Skips without OpenGL.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "graphics/graphics.h"
#include "graphics/support/hidden_window.h"
#include "graphics/vertex_buffer.h"

class GlGraphicsTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    platform::RenderDevice& Device() { return *graphics->GetDevice(); }
    // The rectangle (in pixels) as a quad of the 0x142 layout, selected for drawing.
    void SelectQuad(float x0, float y0, float x1, float y1, uint32_t diffuse);
    void DrawQuad(float x0, float y0, float x1, float y1, uint32_t diffuse);
    // 0xAARRGGBB of the current render target.
    uint32_t Pixel(int x, int y);

    cHiddenWindow window{1024, 768};
    cGraphics* graphics = nullptr;

private:
    std::unique_ptr<cVertexBuffer> m_quad;
};
