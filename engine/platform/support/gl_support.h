// Helpers for tests and benchmarks that draw with the OpenGL backend without the application
// shell: a hidden GL window to put a device on, and reading back what the device drew.
// Not part of the platform library (game_render_support). Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/render_device.h"

namespace platform::gl {

// A hidden OpenGL window of the given size (an SDL_Window), or null. Starts SDL video.
void* OpenHiddenGlWindow(int width, int height);
void CloseHiddenGlWindow(void* window);

// Pixels of the device's current render target (0xAARRGGBB, rows from the top); false when the
// device is not an OpenGL one or the read fails.
bool ReadRenderTargetPixels(RenderDevice& device, int x, int y, int width, int height,
                            std::vector<uint32_t>& argb);

// The pixels (B, G, R, A, rows from the top of the level) of the OpenGL copy the device made of
// `texture`; false when the device is not an OpenGL one or has made none. The device forgets
// its GL state.
bool ReadTexturePixels(RenderDevice& device, const DeviceTexture& texture,
                       std::vector<uint8_t>& bgra);

// The vertex array object the OpenGL device keeps for drawing `buffer` as a vertex stream (0:
// none yet), and whether the current context holds a vertex array object of that name.
unsigned VertexArrayOf(const DeviceBuffer& buffer);
bool IsVertexArray(unsigned name);

// Waits until every GL command queued so far has been carried out, so that timing a frame
// includes its drawing and not only its queueing.
void FinishGl();

// The window's back buffer as drawn so far, before it is swapped (0xAARRGGBB, rows from the
// top), for minimal GL loops that draw into the window directly.
void ReadBackBuffer(int width, int height, std::vector<uint32_t>& argb);

// Pixels the window shows after the last present (0xAARRGGBB, rows from the top), e.g. the
// scaled picture and its bars; false when the device is not an OpenGL one.
bool ReadWindowPixels(RenderDevice& device, int x, int y, int width, int height,
                      std::vector<uint32_t>& argb);

}  // namespace platform::gl
