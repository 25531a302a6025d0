/*
 * Forwards each request to the OpenGL or SDL implementation, keeping those types out of the
 * callers' sight.
 */
#include "platform/platform_factory.h"

#include "platform/gl/gl_render_system.h"
#include "platform/sdl/sdl_cursor.h"
#include "platform/sdl/sdl_event_source.h"
#include "platform/sdl/sdl_window.h"

namespace platform {

std::unique_ptr<RenderSystem> CreateRenderSystem() {
    return gl::CreateGlRenderSystem();
}

std::unique_ptr<RenderSystem> CreateRenderSystem(ScreenSize desktop) {
    return gl::CreateGlRenderSystem(desktop);
}

std::unique_ptr<Window> CreateWindow() {
    return std::make_unique<SdlWindow>();
}

std::unique_ptr<IEventSource> CreateEventSource() {
    return std::make_unique<SdlEventSource>();
}

std::unique_ptr<IClock> CreateClock() {
    return std::make_unique<SdlClock>();
}

std::unique_ptr<Cursor> CreateCursor(const uint8_t* bgra, int width, int height, int hotX,
                                     int hotY) {
    return SdlCursor::FromPixels(bgra, width, height, hotX, hotY);
}

void ShowCursor(const Cursor* cursor) {
    // The cast is unchecked, so the cursor must be an SdlCursor, as those from CreateCursor are; a
    // cursor of another class would be undefined behaviour. A null pointer stays null through the
    // cast.
    SdlCursor::Show(static_cast<const SdlCursor*>(cursor));
}

void SetCursorVisible(bool visible) {
    SdlCursor::SetVisible(visible);
}

}  // namespace platform
