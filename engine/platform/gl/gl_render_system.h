// Entry points of the OpenGL backend for the platform factory: the render system (display
// modes, desktop size, device creation on an SDL window) and the window attributes a GL window
// must be made with. No SDL or GL header leaks from here.
#pragma once

#include <cstddef>
#include <memory>

#include "platform/render_device.h"

namespace platform::gl {

// Null (logged) when SDL's video subsystem cannot start.
std::unique_ptr<RenderSystem> CreateGlRenderSystem();
// The same, reporting `desktop` as the screen size: for tests and benchmarks that need a
// window larger than the offscreen driver's desktop.
std::unique_ptr<RenderSystem> CreateGlRenderSystem(ScreenSize desktop);

// Sets the SDL attributes (24-bit depth, 8-bit stencil, double buffer) that a window meant for
// the OpenGL device needs; call before creating it with SDL_WINDOW_OPENGL.
void PrepareGlWindowAttributes();

// Generated programs the device has built so far (0 for other devices).
size_t GlProgramCount(RenderDevice& device);

}  // namespace platform::gl
