// Entry points of the OpenGL backend for the rest of the program: the render system (display
// modes, desktop size, device creation on an SDL window), the window attributes a GL window must
// be made with, and a hidden window for tests and tools. No SDL or GL header leaks from here.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render_device.h"

namespace platform::gl {

// Null (logged) when SDL's video subsystem cannot start.
std::unique_ptr<RenderSystem> CreateGlRenderSystem();

// Sets the SDL attributes (24-bit depth, 8-bit stencil, double buffer) that a window meant for
// the OpenGL device needs; call before creating it with SDL_WINDOW_OPENGL.
void PrepareGlWindowAttributes();

// A hidden OpenGL window of the given size (an SDL_Window), or null. Starts SDL video.
void* OpenHiddenGlWindow(int width, int height);
void CloseHiddenGlWindow(void* window);

// Pixels of the device's current render target (0xAARRGGBB, rows from the top); false when the
// device is not an OpenGL one or the read fails.
bool ReadRenderTargetPixels(RenderDevice& device, int x, int y, int width, int height,
                            std::vector<uint32_t>& argb);

// Generated programs the device has built so far (0 for other devices).
size_t GlProgramCount(RenderDevice& device);

}  // namespace platform::gl
