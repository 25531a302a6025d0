// Times that another clock gives input events (a display server's, counted in milliseconds
// that wrap at 32 bits) put onto this program's clock, so that a press and its release keep
// the time between them whatever delay they waited in before the program took them.
#pragma once

#include <cstdint>

namespace platform {

class EventTimeline {
public:
    // The event's time on this program's clock, `now` being the moment it is taken. An event
    // never waits less than nothing, so the shortest wait seen so far sets the shift between
    // the clocks; times are never later than `now`.
    double ToLocal(uint32_t milliseconds, double now);

private:
    bool m_started = false;
    uint32_t m_lastMilliseconds = 0;
    // The other clock in seconds, counted on across wraps from its first time seen.
    double m_lastSeconds = 0.0;
    double m_shift = 0.0;
};

}  // namespace platform
