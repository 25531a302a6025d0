// The program's one top-level window on SDL: created windowed or full screen, with its title
// and icon. Only the platform layer touches the SDL handle (the render device makes its
// OpenGL context on it). Main thread only.
#pragma once

#include <string>

struct SDL_Window;

namespace platform {

struct WindowOptions {
    // Sets up an OpenGL 3.3 core window for the render device. Off only for tests that cannot
    // have a GL driver.
    bool openGl = true;
    bool shown = true;
};

class SdlWindow {
public:
    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Starts SDL's video subsystem; false (with the reason in LastError) when there is no
    // display to talk to. A driver that shows nothing (offscreen, dummy) is taken only when
    // SDL_VIDEODRIVER asks for it: tests run that way, a player never does.
    bool InitVideo();
    // Creates the window at a default size; the graphics device sizes it through SetMode.
    bool Create(const char* title, const WindowOptions& options);

    void SetTitle(const std::string& utf8);
    std::string GetTitle() const;
    // Takes the window off the screen; it is destroyed with this object.
    void Hide();
    // Full screen covers the desktop at its own resolution; windowed places the client area
    // of width x height at x, y with a caption and no resizing. Always true, as callers expect.
    bool SetMode(int x, int y, int width, int height, bool fullScreen);
    // Loads a BMP file as the window icon; false when it cannot be read.
    bool SetIconFromFile(const std::string& path);
    void GetClientSize(int& width, int& height) const;

    // The SDL handle, for the platform layer's render device only.
    SDL_Window* NativeHandle() const { return m_window; }
    const std::string& LastError() const { return m_error; }
    // Whether the last failure was the lack of any display, rather than a refused window.
    bool NoDisplay() const { return m_noDisplay; }

private:
    SDL_Window* m_window = nullptr;
    bool m_videoStarted = false;
    bool m_noDisplay = false;
    std::string m_error;
};

}  // namespace platform
