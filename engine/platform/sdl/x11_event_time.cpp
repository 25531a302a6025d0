/*
 * Takes the X server's time out of SDL's window-system messages. SDL keeps those messages off by
 * default, so RequestX11EventTimes has to run before X11EventTime can find any.
 */
#include "platform/sdl/x11_event_time.h"

#include <SDL_syswm.h>

namespace platform {

void RequestX11EventTimes() {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
#endif
}

bool X11EventTime(const SDL_Event& event, uint32_t& milliseconds) {
#if defined(SDL_VIDEO_DRIVER_X11)
    // A build can hold several video drivers, so the subsystem is checked before the X11 part of
    // the message is read.
    const SDL_SysWMmsg* message = event.type == SDL_SYSWMEVENT ? event.syswm.msg : nullptr;
    if (message == nullptr || message->subsystem != SDL_SYSWM_X11) return false;
    const XEvent& x = message->msg.x11.event;
    switch (x.type) {
        case ButtonPress:
        case ButtonRelease:
            // X's Time can be 64 bits wide here, but the server counts in 32.
            milliseconds = static_cast<uint32_t>(x.xbutton.time);
            return true;
        case MotionNotify:
            milliseconds = static_cast<uint32_t>(x.xmotion.time);
            return true;
        case KeyPress:
        case KeyRelease:
            milliseconds = static_cast<uint32_t>(x.xkey.time);
            return true;
        default:
            return false;
    }
#else
    (void)event;
    (void)milliseconds;
    return false;
#endif
}

}  // namespace platform
