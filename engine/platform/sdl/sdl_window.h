// The program's one top-level window on SDL (platform::Window). Only the platform layer
// touches the SDL handle (the render device makes its OpenGL context on it). Main thread only.
#pragma once

#include <string>

#include "platform/window.h"

struct SDL_Window;

namespace platform {

class SdlWindow : public Window {
public:
    SdlWindow() = default;
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool InitVideo() override;
    bool Create(const char* title, const WindowOptions& options) override;

    void SetTitle(const std::string& utf8) override;
    std::string GetTitle() const override;
    void Hide() override;
    bool SetMode(int x, int y, int width, int height, bool fullScreen) override;
    bool SetIconFromFile(const std::string& path) override;
    void GetClientSize(int& width, int& height) const override;

    void* NativeHandle() const override { return m_window; }
    SDL_Window* SdlHandle() const { return m_window; }
    const std::string& LastError() const override { return m_error; }
    bool NoDisplay() const override { return m_noDisplay; }

private:
    SDL_Window* m_window = nullptr;
    bool m_videoStarted = false;
    bool m_noDisplay = false;
    std::string m_error;
};

}  // namespace platform
