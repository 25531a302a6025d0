/*
 * Offers the display's modes, the desktop size and GL devices on top of SDL's video subsystem.
 * Both factory functions start that subsystem before they make the object, and the object's
 * destructor stops it, so each successful start has one matching quit. Mode and desktop queries go
 * to display 0. PrepareGlWindowAttributes stands apart: SDL reads those attributes when a window
 * and its context are created, so it has to be called before that.
 */
#include "platform/gl/gl_render_system.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/gl/gl_device.h"
#include "platform/platform_log.h"

namespace platform::gl {
namespace {

SurfaceFormat FormatOf(Uint32 pixelFormat) {
    switch (pixelFormat) {
        case SDL_PIXELFORMAT_RGB555:
            return SurfaceFormat::X1R5G5B5;
        case SDL_PIXELFORMAT_RGB565:
            return SurfaceFormat::R5G6B5;
        case SDL_PIXELFORMAT_RGB24:
        case SDL_PIXELFORMAT_BGR24:
            return SurfaceFormat::R8G8B8;
        default:
            // SDL counts only the used bits, so formats with 24 bits in a 32-bit pixel pass as
            // well as those with 32. The packed 24-bit formats would pass too, which is why they
            // have their own cases above. Smaller formats, such as 8-bit palettes, are Unknown.
            return SDL_BITSPERPIXEL(pixelFormat) >= 24 ? SurfaceFormat::X8R8G8B8
                                                       : SurfaceFormat::Unknown;
    }
}

constexpr ScreenSize kScaledSizes[] = {{640, 480}, {800, 600}, {1024, 768}, {1280, 960}};

class GlRenderSystem : public RenderSystem {
public:
    explicit GlRenderSystem(ScreenSize desktop = {}) : m_desktop(desktop) {}
    ~GlRenderSystem() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    // The display's own modes, and the classic sizes that fit the desktop: full screen never
    // switches the video mode but scales the back buffer onto the desktop, so any of them shows.
    std::vector<DisplayMode> ListModes(SurfaceFormat format) override {
        std::vector<DisplayMode> modes;
        const int count = SDL_GetNumDisplayModes(0);
        for (int i = 0; i < count; ++i) {
            SDL_DisplayMode mode;
            // A mode SDL cannot describe is left out without ending the list.
            if (SDL_GetDisplayMode(0, i, &mode) != 0) continue;
            if (FormatOf(mode.format) != format) continue;
            modes.push_back(DisplayMode{mode.w, mode.h, mode.refresh_rate, format});
        }
        SDL_DisplayMode desktop;
        // The scaled sizes are shown in the desktop's own mode, so they are offered only for the
        // desktop's format. For another format the list holds just the display's modes.
        if (SDL_GetDesktopDisplayMode(0, &desktop) != 0 || FormatOf(desktop.format) != format) {
            return modes;
        }
        for (const ScreenSize size : kScaledSizes) {
            const DisplayMode mode{size.width, size.height, desktop.refresh_rate, format};
            // Both sides must fit: on a 1280x800 desktop the first three sizes pass, but 1280x960
            // does not because 960 exceeds 800.
            const bool fits = size.width <= desktop.w && size.height <= desktop.h;
            if (fits && std::find(modes.begin(), modes.end(), mode) == modes.end()) {
                modes.push_back(mode);
            }
        }
        return modes;
    }

    ScreenSize DesktopSize() override {
        // A size given at construction wins only when both sides are positive; otherwise SDL is
        // asked, with 1024x768 as the answer when that fails. ListModes does not use the given
        // size.
        if (m_desktop.width > 0 && m_desktop.height > 0) return m_desktop;
        SDL_DisplayMode mode;
        if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return ScreenSize{1024, 768};
        return ScreenSize{mode.w, mode.h};
    }

    std::unique_ptr<RenderDevice> CreateDevice(const PresentParams& params) override {
        return GlRenderDevice::Create(params);
    }

private:
    ScreenSize m_desktop;
};

}  // namespace

std::unique_ptr<RenderSystem> CreateGlRenderSystem() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log(LogLevel::Error, "SDL video failed: %s", SDL_GetError());
        return nullptr;
    }
    return std::make_unique<GlRenderSystem>();
}

std::unique_ptr<RenderSystem> CreateGlRenderSystem(ScreenSize desktop) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log(LogLevel::Error, "SDL video failed: %s", SDL_GetError());
        return nullptr;
    }
    return std::make_unique<GlRenderSystem>(desktop);
}

void PrepareGlWindowAttributes() {
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    // Version 3.3 core matches the "#version 330 core" line that effect sources get when they
    // bring none.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
}

size_t GlProgramCount(RenderDevice& device) {
    // The pointer cast gives null for a device of another kind, which then counts as 0 programs.
    auto* gl = dynamic_cast<GlRenderDevice*>(&device);
    return gl ? gl->ProgramCount() : 0;
}

}  // namespace platform::gl
