// The program's one top-level window: created windowed or full screen, with its title and
// icon. The platform factory makes it; only the platform layer looks behind the native handle
// (the render device makes its context on it). Main thread only.
#pragma once

#include <string>

namespace platform {

struct WindowOptions {
    // Sets the window up for the render device. Off only for tests that cannot have a
    // graphics driver.
    bool openGl = true;
    bool shown = true;
};

class Window {
public:
    virtual ~Window() = default;

    // Starts the video subsystem; false (with the reason in LastError) when there is no
    // display to talk to.
    virtual bool InitVideo() = 0;
    // Creates the window at a default size; the graphics device sizes it through SetMode.
    virtual bool Create(const char* title, const WindowOptions& options) = 0;

    virtual void SetTitle(const std::string& utf8) = 0;
    virtual std::string GetTitle() const = 0;
    // Takes the window off the screen; it is destroyed with this object.
    virtual void Hide() = 0;
    // Full screen covers the desktop at its own resolution (no mode switch; the render device
    // scales a width x height back buffer onto it); windowed places the client area of
    // width x height at x, y with a caption and no resizing. Always true, as callers expect.
    virtual bool SetMode(int x, int y, int width, int height, bool fullScreen) = 0;
    // Loads a BMP file as the window icon; false when it cannot be read.
    virtual bool SetIconFromFile(const std::string& path) = 0;
    virtual void GetClientSize(int& width, int& height) const = 0;

    // What the render device presents into (PresentParams::window); null before Create.
    virtual void* NativeHandle() const = 0;
    virtual const std::string& LastError() const = 0;
};

}  // namespace platform
