// A hidden OpenGL window for the graphics device, for tests and benchmarks that draw without
// the application shell (under SDL's offscreen driver, for instance). Part of
// game_render_support, not of the graphics library.
#pragma once

#include "graphics/graphics_window.h"

class cHiddenWindow : public cGraphicsWindow {
public:
    cHiddenWindow(int width, int height);
    ~cHiddenWindow() override;
    cHiddenWindow(const cHiddenWindow&) = delete;
    cHiddenWindow& operator=(const cHiddenWindow&) = delete;

    bool IsOpen() const { return m_window != nullptr; }
    bool SetWindowMode(int, int, int, int, bool) override { return true; }
    void* GetNativeWindow() override { return m_window; }
    void AddActivationListener(SharedPtr<cDelegate<bool>>) override {}
    void RemoveActivationListener(SharedPtr<cDelegate<bool>>) override {}

private:
    void* m_window;
};
