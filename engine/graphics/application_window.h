// The application shell's window as the graphics device sees it: mode changes, the native
// window for the render device and activation notices all go to cWin32Application.
#pragma once

#include "graphics/graphics_window.h"

class cApplicationWindow : public cGraphicsWindow {
public:
    bool SetWindowMode(int x, int y, int width, int height, bool fullScreen) override;
    void* GetNativeWindow() override;
    void AddActivationListener(SharedPtr<cDelegate<bool>> listener) override;
    void RemoveActivationListener(SharedPtr<cDelegate<bool>> listener) override;
};
