// Where the rest of the program gets the platform's objects without naming a backend: the
// render system, the window, the event source, the clock and cursors. The game runs on SDL and
// OpenGL; tests inject their own event sources, clocks and render systems instead.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/cursor.h"
#include "platform/events.h"
#include "platform/render_device.h"
#include "platform/window.h"

namespace platform {

// Null (logged) when the video subsystem cannot start.
std::unique_ptr<RenderSystem> CreateRenderSystem();
// The same, reporting `desktop` as the screen size: for tests and benchmarks that need a
// window larger than the offscreen driver's desktop.
std::unique_ptr<RenderSystem> CreateRenderSystem(ScreenSize desktop);

std::unique_ptr<Window> CreateWindow();
// Needs the video subsystem (Window::InitVideo starts it).
std::unique_ptr<IEventSource> CreateEventSource();
std::unique_ptr<IClock> CreateClock();

// `bgra` holds width x height pixels, rows from the top; null when the system refuses them.
std::unique_ptr<Cursor> CreateCursor(const uint8_t* bgra, int width, int height, int hotX,
                                     int hotY);
// Shows `cursor`, or the system's arrow for null.
void ShowCursor(const Cursor* cursor);
// Shows or hides the pointer over the application's window (a switch, not a counter).
void SetCursorVisible(bool visible);

}  // namespace platform
