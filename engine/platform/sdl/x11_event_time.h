// The X server's own time of an input event, which SDL hands over only as a window-system
// message just before the event it makes of it. Kept apart because the X headers define names
// (None, KeyPress) that the engine's own headers use.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace platform {

// Asks SDL for the window-system messages that carry those times.
void RequestX11EventTimes();

// The server's time in milliseconds of a message that holds a press, a release or a motion of
// a key or of the mouse; false for any other message, and away from X.
bool X11EventTime(const SDL_Event& event, uint32_t& milliseconds);

}  // namespace platform
