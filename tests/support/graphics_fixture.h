// A graphics device on the recording render device, with a recording window, for the tests of
// every layer that draws. Each fixture builds a fresh cGraphics (and configuration) and
// deletes both when it goes.
#pragma once

#include <string>
#include <vector>

#include "graphics/graphics.h"
#include "platform/fake/recording_device.h"

namespace testing_support {

class RecordingWindow : public cGraphicsWindow {
public:
    bool SetWindowMode(int x, int y, int width, int height, bool fullScreen) override;
    void* GetNativeWindow() override { return native; }
    void AddActivationListener(SharedPtr<cDelegate<bool>> listener) override;
    void RemoveActivationListener(SharedPtr<cDelegate<bool>> listener) override;
    void Activate(bool active);

    std::vector<std::string> modes;  // "x,y widthxheight windowed|fullscreen"
    std::vector<SharedPtr<cDelegate<bool>>> listeners;
    void* native = nullptr;
};

class GraphicsFixture {
public:
    // `desktop` is what the render system reports as the screen.
    explicit GraphicsFixture(platform::ScreenSize desktop = {1920, 1200});
    ~GraphicsFixture();
    GraphicsFixture(const GraphicsFixture&) = delete;
    GraphicsFixture& operator=(const GraphicsFixture&) = delete;

    // Creates the device windowed at width x height.
    bool Create(int width, int height);

    cGraphics& graphics() { return *m_graphics; }
    platform::RecordingRenderSystem& system() { return *m_system; }
    platform::RecordingDevice& device() { return *m_system->LastDevice(); }
    RecordingWindow& window() { return m_window; }

private:
    RecordingWindow m_window;
    cGraphics* m_graphics = nullptr;
    platform::RecordingRenderSystem* m_system = nullptr;
};

}  // namespace testing_support
