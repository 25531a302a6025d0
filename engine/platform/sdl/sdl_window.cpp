#include "platform/sdl/sdl_window.h"

#include <SDL.h>

namespace platform {
namespace {

constexpr int kDefaultWidth = 1024;
constexpr int kDefaultHeight = 768;

// SDL unloads the GL driver with the last GL window; keeping one load of our own for the run
// keeps the driver's own allocations reachable and avoids reloading it when a window is remade.
void KeepGlDriverLoaded() {
    static const bool loaded = SDL_GL_LoadLibrary(nullptr) == 0;
    (void)loaded;
}

void SetGlAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

}  // namespace

// SDL's video subsystem stays up for the rest of the process: the window lives until exit, and
// shutting the GL driver down under sanitizers reports the driver's own leaks as ours.
SdlWindow::~SdlWindow() {
    if (m_window) SDL_DestroyWindow(m_window);
}

bool SdlWindow::InitVideo() {
    if (m_videoStarted) return true;
    // Closing the window is a request the application answers; it must not quit by itself.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // Without capture, mouse events arrive only while the cursor is over the window, which is
    // what tells the input layer that a click happened inside.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        m_error = SDL_GetError();
        return false;
    }
    m_videoStarted = true;
    return true;
}

bool SdlWindow::Create(const char* title, const WindowOptions& options) {
    if (!InitVideo()) return false;
    Uint32 flags = options.shown ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
    if (options.openGl) {
        KeepGlDriverLoaded();
        SetGlAttributes();
        flags |= SDL_WINDOW_OPENGL;
    }
    m_window = SDL_CreateWindow(title, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                kDefaultWidth, kDefaultHeight, flags);
    if (!m_window) {
        m_error = SDL_GetError();
        return false;
    }
    SDL_StartTextInput();
    return true;
}

void SdlWindow::SetTitle(const std::string& utf8) {
    if (m_window) SDL_SetWindowTitle(m_window, utf8.c_str());
}

std::string SdlWindow::GetTitle() const {
    return m_window ? SDL_GetWindowTitle(m_window) : "";
}

void SdlWindow::Hide() {
    if (m_window) SDL_HideWindow(m_window);
}

bool SdlWindow::SetMode(int x, int y, int width, int height, bool fullScreen) {
    if (!m_window) return true;
    if (fullScreen) {
        // The window covers its display at the desktop's own video mode; the render device
        // scales the back buffer of width x height onto it. Placing it over the display first
        // covers the screen also where no window manager answers the full-screen request.
        SDL_Rect display;
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(m_window), &display) == 0) {
            SDL_SetWindowBordered(m_window, SDL_FALSE);
            SDL_SetWindowPosition(m_window, display.x, display.y);
            SDL_SetWindowSize(m_window, display.w, display.h);
        }
        SDL_SetWindowFullscreen(m_window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        SDL_SetWindowFullscreen(m_window, 0);
        SDL_SetWindowBordered(m_window, SDL_TRUE);
        SDL_SetWindowResizable(m_window, SDL_FALSE);
        SDL_SetWindowSize(m_window, width, height);
        SDL_SetWindowPosition(m_window, x, y);
    }
    SDL_ShowWindow(m_window);
    return true;
}

bool SdlWindow::SetIconFromFile(const std::string& path) {
    if (!m_window) return false;
    SDL_Surface* icon = SDL_LoadBMP(path.c_str());
    if (!icon) return false;
    SDL_SetWindowIcon(m_window, icon);
    SDL_FreeSurface(icon);
    return true;
}

void SdlWindow::GetClientSize(int& width, int& height) const {
    width = 0;
    height = 0;
    if (m_window) SDL_GetWindowSize(m_window, &width, &height);
}

}  // namespace platform
