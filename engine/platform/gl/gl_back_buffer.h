// The back buffer of the OpenGL device when it is not the window itself: full screen keeps the
// desktop's video mode, so the picture is drawn into a framebuffer of the chosen mode's size and
// scaled onto the window at present time, keeping its aspect, with black bars around it. A
// window that has exactly the back buffer's size is drawn into directly. GL thread only.
#pragma once

#include "platform/render_types.h"

struct SDL_Window;

namespace platform::gl {

class GlBackBuffer {
public:
    GlBackBuffer() = default;
    ~GlBackBuffer();
    GlBackBuffer(const GlBackBuffer&) = delete;
    GlBackBuffer& operator=(const GlBackBuffer&) = delete;

    // Sizes the back buffer for `params` on `window`: scaled in full screen, or when the window's
    // drawable area has another size.
    void Adopt(SDL_Window* window, const PresentParams& params);
    // What the device draws into for the back buffer (0: the window's own framebuffer).
    unsigned Framebuffer() const { return m_framebuffer; }
    bool IsScaled() const { return m_framebuffer != 0; }
    // Scales the picture onto the window, bars black, and swaps.
    void Present(SDL_Window* window);
    // Where the picture lands in the window, in window coordinates from the top left.
    WindowArea AreaInWindow(SDL_Window* window) const;

private:
    void Release();

    unsigned m_framebuffer = 0, m_color = 0, m_depth = 0;
    int m_width = 0, m_height = 0;
};

// The largest rectangle of width:height aspect centred in outer (x, y from the top left).
WindowArea FitKeepingAspect(int width, int height, int outerWidth, int outerHeight);

}  // namespace platform::gl
