// What the graphics device needs of the application window: placing it for a display mode, the
// native window the device presents into, and activation notices. The application shell
// provides it; tests provide a recording one.
#pragma once

#include "core/delegate.h"
#include "core/shared_ptr.h"

class cGraphicsWindow {
public:
    virtual ~cGraphicsWindow() = default;
    virtual bool SetWindowMode(int x, int y, int width, int height, bool fullScreen) = 0;
    // The window handed to the render device (the platform window's native handle).
    virtual void* GetNativeWindow() = 0;
    virtual void AddActivationListener(SharedPtr<cDelegate<bool>> listener) = 0;
    virtual void RemoveActivationListener(SharedPtr<cDelegate<bool>> listener) = 0;
};
