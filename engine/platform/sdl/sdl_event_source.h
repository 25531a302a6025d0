// The game's event source and clock: SDL's event queue translated into engine events, and
// SDL's high-resolution counter. Both belong to the main thread, which pumps SDL's events.
#pragma once

#include <cstdint>

#include "platform/events.h"

namespace platform {

class SdlEventSource : public IEventSource {
public:
    // Needs SDL's video subsystem (SdlWindow starts it).
    SdlEventSource();
    bool Poll(Event& out) override;
    void Wait() override;
    void PushQuit(int code) override;
    bool CursorPosition(int& x, int& y) override;

private:
    uint32_t m_quitType;
};

class SdlClock : public IClock {
public:
    SdlClock();
    double Now() override;

private:
    double m_frequency;
};

}  // namespace platform
