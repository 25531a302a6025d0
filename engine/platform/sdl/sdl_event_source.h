// The game's event source and clock: SDL's event queue translated into engine events, and
// SDL's high-resolution counter. Both belong to the main thread, which pumps SDL's events.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "platform/event_timeline.h"
#include "platform/events.h"

namespace platform {

class SdlClock : public IClock {
public:
    SdlClock();
    double Now() override;

private:
    double m_frequency;
};

// Each event carries its time on SdlClock: on X the server's time of the key or button (SDL
// stamps only the moment it took the event from the server, which on a slow machine is the
// same for a whole frame's worth of them), elsewhere SDL's own stamp.
class SdlEventSource : public IEventSource {
public:
    // Needs SDL's video subsystem (SdlWindow starts it).
    SdlEventSource();
    bool Poll(Event& out) override;
    void Wait() override;
    void PushQuit(int code) override;
    bool CursorPosition(int& x, int& y) override;

private:
    double TimeOf(const SDL_Event& event);

    uint32_t m_quitType;
    SdlClock m_clock;
    EventTimeline m_serverTimes;
    // The server's time of the message just before the event it makes, until that comes.
    bool m_serverTimeWaits = false;
    uint32_t m_serverTime = 0;
};

}  // namespace platform
