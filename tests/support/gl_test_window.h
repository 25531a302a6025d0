// A hidden OpenGL window with a device on it, for pixel tests under SDL's offscreen driver, and
// small helpers to draw screen-space quads and compare colours within a tolerance.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render_device.h"

namespace testing_support {

class GlTestWindow {
public:
    GlTestWindow(int width, int height);
    ~GlTestWindow();
    GlTestWindow(const GlTestWindow&) = delete;
    GlTestWindow& operator=(const GlTestWindow&) = delete;

    // False when no OpenGL 3.3 context could be made here (tests then skip).
    bool ok() const { return m_device != nullptr; }
    platform::RenderDevice& device() { return *m_device; }
    void* window() const { return m_window; }
    platform::PresentParams params() const;

    // 0xAARRGGBB at (x, y) from the top left of the current render target.
    uint32_t Pixel(int x, int y);

private:
    void* m_window = nullptr;
    std::unique_ptr<platform::RenderSystem> m_system;
    std::unique_ptr<platform::RenderDevice> m_device;
    int m_width, m_height;
};

// Position, packed colour and one coordinate pair (the 0x142 layout).
struct ColorVertex {
    float x, y, z;
    uint32_t diffuse;
    float u, v;
};

// Six vertices of the rectangle, wound clockwise as seen with y growing downwards.
std::vector<ColorVertex> QuadVertices(float x0, float y0, float x1, float y1, float z,
                                      uint32_t diffuse, float u0 = 0, float v0 = 0, float u1 = 1,
                                      float v1 = 1);

// Row-vector projection from pixels (y down, z 0..1) of a width x height target.
void PixelProjection(int width, int height, float out[16]);

// True when every channel differs by at most `tolerance`; `why` explains a mismatch.
bool ColorNear(uint32_t actual, uint32_t expected, int tolerance, std::string* why = nullptr);

}  // namespace testing_support
