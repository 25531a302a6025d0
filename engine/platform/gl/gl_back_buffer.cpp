/*
 * Gives the device a framebuffer object to draw into when the picture has to be scaled, and none
 * when the window can take it directly. Adopt chooses between the two and leaves the choice in
 * m_framebuffer, which Present and AreaInWindow then branch on. Both place the picture with
 * FitKeepingAspect, one in drawable pixels and the other in window coordinates. The GL context
 * must be current, also for destruction, since Release deletes GL objects.
 */
#include "platform/gl/gl_back_buffer.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "platform/platform_log.h"

namespace platform::gl {

// The smaller of the two ratios decides, so neither side overflows: 800x600 in 1920x1080 gives
// min(2.4, 1.8) = 1.8, a 1440x1080 area at x 240, y 0. A size of zero or less returns the default
// area before anything is divided by it.
WindowArea FitKeepingAspect(int width, int height, int outerWidth, int outerHeight) {
    WindowArea area;
    if (width <= 0 || height <= 0 || outerWidth <= 0 || outerHeight <= 0) return area;
    const double scale = std::min(static_cast<double>(outerWidth) / width,
                                  static_cast<double>(outerHeight) / height);
    area.width = std::min(outerWidth, static_cast<int>(std::lround(width * scale)));
    area.height = std::min(outerHeight, static_cast<int>(std::lround(height * scale)));
    area.x = (outerWidth - area.width) / 2;
    area.y = (outerHeight - area.height) / 2;
    return area;
}

GlBackBuffer::~GlBackBuffer() {
    Release();
}

void GlBackBuffer::Release() {
    // GL ignores the name 0 in deletions, so this may run when nothing was made, or twice.
    glDeleteFramebuffers(1, &m_framebuffer);
    glDeleteRenderbuffers(1, &m_color);
    glDeleteRenderbuffers(1, &m_depth);
    m_framebuffer = m_color = m_depth = 0;
}

void GlBackBuffer::Adopt(SDL_Window* window, const PresentParams& params) {
    int drawableWidth = 0, drawableHeight = 0;
    SDL_GL_GetDrawableSize(window, &drawableWidth, &drawableHeight);
    const bool direct =
        params.windowed && drawableWidth == params.width && drawableHeight == params.height;
    if (direct) {
        Release();
        return;
    }
    // A reset to the same mode keeps the storage and its contents.
    if (m_framebuffer != 0 && m_width == params.width && m_height == params.height) return;
    Release();
    m_width = params.width;
    m_height = params.height;
    glGenRenderbuffers(1, &m_color);
    glBindRenderbuffer(GL_RENDERBUFFER, m_color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, m_width, m_height);
    glGenRenderbuffers(1, &m_depth);
    glBindRenderbuffer(GL_RENDERBUFFER, m_depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, m_width, m_height);
    glGenFramebuffers(1, &m_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              m_depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log(LogLevel::Error, "back buffer %dx%d is not complete; drawing into the window",
            m_width, m_height);
        // With the names back at 0, Framebuffer and IsScaled report direct drawing, so the device
        // carries on without scaling.
        Release();
    } else {
        Log(LogLevel::Info, "back buffer %dx%d, scaled onto the window", m_width, m_height);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlBackBuffer::Present(SDL_Window* window) {
    if (m_framebuffer != 0) {
        int width = 0, height = 0;
        SDL_GL_GetDrawableSize(window, &width, &height);
        const WindowArea area = FitKeepingAspect(m_width, m_height, width, height);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
        // GL counts rows from the bottom.
        const int bottom = height - area.y - area.height;
        glBlitFramebuffer(0, 0, m_width, m_height, area.x, bottom, area.x + area.width,
                          bottom + area.height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    }
    SDL_GL_SwapWindow(window);
}

WindowArea GlBackBuffer::AreaInWindow(SDL_Window* window) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    if (m_framebuffer == 0) return WindowArea{0, 0, width, height};
    return FitKeepingAspect(m_width, m_height, width, height);
}

}  // namespace platform::gl
