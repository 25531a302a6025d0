/*
 * Lets cGraphics run against a recording render system and a window that notes mode changes and
 * passes activation on to its listeners. The fixture moves the render system into cGraphics but
 * keeps a plain pointer to it, so that tests can look at the recordings.
 */
#include "support/graphics_fixture.h"

#include <algorithm>
#include <cstdio>

#include "core/config.h"

namespace testing_support {

bool RecordingWindow::SetWindowMode(int x, int y, int width, int height, bool fullScreen) {
    char text[96];
    std::snprintf(text, sizeof(text), "%d,%d %dx%d %s", x, y, width, height,
                  fullScreen ? "fullscreen" : "windowed");
    modes.push_back(text);
    return true;
}

void RecordingWindow::AddActivationListener(SharedPtr<cDelegate<bool>> listener) {
    listeners.push_back(listener);
}

void RecordingWindow::RemoveActivationListener(SharedPtr<cDelegate<bool>> listener) {
    // Listeners are matched by address, and one added twice loses both entries.
    std::erase_if(listeners,
                  [&](const SharedPtr<cDelegate<bool>>& l) { return l.get() == listener.get(); });
}

void RecordingWindow::Activate(bool active) {
    // The loop walks the list itself, so a listener must not add or remove listeners while it is
    // being called.
    for (auto& listener : listeners) listener->Invoke(active);
}

GraphicsFixture::GraphicsFixture(platform::ScreenSize desktop) {
    m_graphics = cGraphics::CreateInstance();
    auto system = std::make_unique<platform::RecordingRenderSystem>();
    system->desktop = desktop;
    // Taken before the move, which leaves the local pointer null.
    m_system = system.get();
    m_graphics->SetRenderSystem(std::move(system));
    m_graphics->SetWindow(&m_window);
}

GraphicsFixture::~GraphicsFixture() {
    delete m_graphics;
    // The configuration holds bindings to the deleted device's settings.
    delete cConfig::InstancePointer();
}

bool GraphicsFixture::Create(int width, int height) {
    DisplaySettings settings;
    settings.width = width;
    settings.height = height;
    settings.windowed = true;
    return m_graphics->Create(settings);
}

}  // namespace testing_support
