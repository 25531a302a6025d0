/*
 * Opens a hidden SDL window for GL drawing and reads pixels back from a render target, a texture
 * or the window. Functions that take a device reach the OpenGL backend by dynamic_cast and return
 * false for another kind. Those that change GL bindings themselves make the device forget its
 * state afterwards; ReadBackBuffer knows no device, so its caller must account for the changed
 * binding.
 */
#include "platform/support/gl_support.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>

#include "platform/gl/gl_device.h"
#include "platform/gl/gl_objects.h"
#include "platform/gl/gl_render_system.h"
#include "platform/platform_log.h"

namespace platform::gl {

void* OpenHiddenGlWindow(int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log(LogLevel::Error, "SDL video failed: %s", SDL_GetError());
        return nullptr;
    }
    // Comes before the window is created, since SDL applies GL attributes at creation.
    PrepareGlWindowAttributes();
    SDL_Window* window = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                          width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window == nullptr) {
        Log(LogLevel::Error, "hidden OpenGL window failed: %s", SDL_GetError());
        // Gives back the video start made above; on success CloseHiddenGlWindow does so.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    return window;
}

void CloseHiddenGlWindow(void* window) {
    if (window == nullptr) return;
    SDL_DestroyWindow(static_cast<SDL_Window*>(window));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

unsigned VertexArrayOf(const DeviceBuffer& buffer) {
    const auto* object = dynamic_cast<const GlBuffer*>(buffer.backend.get());
    return object ? object->vertexArray : 0;
}

bool IsVertexArray(unsigned name) {
    // GL reports a generated name as a vertex array only once it has been bound.
    return glIsVertexArray(name) == GL_TRUE;
}

bool ReadRenderTargetPixels(RenderDevice& device, int x, int y, int width, int height,
                            std::vector<uint32_t>& argb) {
    auto* gl = dynamic_cast<GlRenderDevice*>(&device);
    return gl != nullptr && gl->ReadPixels(x, y, width, height, argb);
}

bool ReadTexturePixels(RenderDevice& device, const DeviceTexture& texture,
                       std::vector<uint8_t>& bgra) {
    auto* gl = dynamic_cast<GlRenderDevice*>(&device);
    const auto* object = dynamic_cast<const GlTexture*>(texture.backend.get());
    if (gl == nullptr || object == nullptr || object->name == 0) return false;
    const SurfaceDesc& desc = texture.Desc();
    // Four bytes a pixel: a 64 x 32 texture needs 8192.
    bgra.resize(static_cast<size_t>(desc.width) * desc.height * 4);
    glBindTexture(GL_TEXTURE_2D, object->name);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, bgra.data());
    gl->ForgetGlState();
    return glGetError() == GL_NO_ERROR;
}

void FinishGl() {
    glFinish();
}

namespace {

// GL rows go from the bottom up.
void ReadRows(int x, int y, int width, int height, std::vector<uint32_t>& argb) {
    std::vector<uint32_t> rows(static_cast<size_t>(width) * height);
    // At GL's initial pack alignment of 4, rows of four-byte pixels follow one another without
    // gaps.
    glReadPixels(x, y, width, height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, rows.data());
    argb.resize(rows.size());
    for (int row = 0; row < height; ++row) {
        // With a height of 3, output row 0 comes from GL row 2.
        std::copy_n(rows.begin() + static_cast<ptrdiff_t>(height - 1 - row) * width, width,
                    argb.begin() + static_cast<ptrdiff_t>(row) * width);
    }
}

}  // namespace

void ReadBackBuffer(int width, int height, std::vector<uint32_t>& argb) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    ReadRows(0, 0, width, height, argb);
}

bool ReadWindowPixels(RenderDevice& device, int x, int y, int width, int height,
                      std::vector<uint32_t>& argb) {
    auto* gl = dynamic_cast<GlRenderDevice*>(&device);
    if (gl == nullptr || width <= 0 || height <= 0) return false;
    int drawableWidth = 0, drawableHeight = 0;
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(device.Params().window), &drawableWidth,
                           &drawableHeight);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // Turns a top-based y into GL's bottom-based one: for a drawable 600 high, y 10 and height 50
    // give 540.
    ReadRows(x, drawableHeight - y - height, width, height, argb);
    gl->ForgetGlState();
    return glGetError() == GL_NO_ERROR;
}

}  // namespace platform::gl
