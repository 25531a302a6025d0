#include "support/gl_test_window.h"

#include <cstdio>
#include <cstdlib>

#include "platform/platform_factory.h"
#include "platform/support/gl_support.h"

namespace testing_support {

GlTestWindow::GlTestWindow(int width, int height) : m_width(width), m_height(height) {
    m_window = platform::gl::OpenHiddenGlWindow(width, height);
    if (m_window == nullptr) return;
    m_system = platform::CreateRenderSystem();
    if (m_system) m_device = m_system->CreateDevice(params());
}

GlTestWindow::~GlTestWindow() {
    m_device.reset();
    m_system.reset();
    platform::gl::CloseHiddenGlWindow(m_window);
}

platform::PresentParams GlTestWindow::params() const {
    platform::PresentParams params;
    params.width = m_width;
    params.height = m_height;
    params.window = m_window;
    return params;
}

uint32_t GlTestWindow::Pixel(int x, int y) {
    std::vector<uint32_t> pixels;
    if (!platform::gl::ReadRenderTargetPixels(*m_device, x, y, 1, 1, pixels)) return 0xdeadbeef;
    return pixels[0];
}

std::vector<ColorVertex> QuadVertices(float x0, float y0, float x1, float y1, float z,
                                      uint32_t diffuse, float u0, float v0, float u1, float v1) {
    const ColorVertex tl{x0, y0, z, diffuse, u0, v0}, tr{x1, y0, z, diffuse, u1, v0};
    const ColorVertex bl{x0, y1, z, diffuse, u0, v1}, br{x1, y1, z, diffuse, u1, v1};
    return {tl, tr, br, br, bl, tl};
}

void PixelProjection(int width, int height, float out[16]) {
    const float m[16] = {2.0f / width, 0, 0, 0, 0, -2.0f / height, 0, 0, 0, 0, 1, 0, -1, 1, 0, 1};
    for (int i = 0; i < 16; ++i) out[i] = m[i];
}

bool ColorNear(uint32_t actual, uint32_t expected, int tolerance, std::string* why) {
    for (int shift = 0; shift < 32; shift += 8) {
        const int a = static_cast<int>((actual >> shift) & 0xff);
        const int e = static_cast<int>((expected >> shift) & 0xff);
        if (std::abs(a - e) > tolerance) {
            if (why) {
                char text[96];
                std::snprintf(text, sizeof(text), "got %08x, expected %08x (+-%d)", actual,
                              expected, tolerance);
                *why = text;
            }
            return false;
        }
    }
    return true;
}

}  // namespace testing_support

// Leak checking in the programs that open GL windows. The checker's scan of thread-local
// storage trips over the dynamic TLS that the dlopen'ed GL driver stack leaves behind (it
// crashes at exit, depending on memory layout), so these programs do not scan TLS; what that
// leaves unreferenced is the loader's and the drivers' own bookkeeping, suppressed by module.
extern "C" const char* __lsan_default_options() {
    return "use_tls=0";
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:add_to_global_resize\n"
           "leak:_dlerror_run\n"
           "leak:_dl_exception_create\n"
           "leak:_dl_map_object_deps\n"
           "leak:libSDL2\n"
           "leak:libEGL_mesa\n"
           "leak:libGLX_mesa\n"
           "leak:libglapi\n"
           "leak:_dri.so\n"
           "leak:libLLVM\n";
}
