#include "platform/event_timeline.h"

#include <algorithm>

namespace platform {

double EventTimeline::ToLocal(uint32_t milliseconds, double now) {
    if (!m_started) {
        m_started = true;
        m_lastSeconds = 0.0;
        m_shift = now;
    } else {
        // The signed difference goes on across a wrap, and back for an event of a moment
        // before the last one.
        const auto step = static_cast<int32_t>(milliseconds - m_lastMilliseconds);
        m_lastSeconds += static_cast<double>(step) / 1000.0;
        m_shift = std::min(m_shift, now - m_lastSeconds);
    }
    m_lastMilliseconds = milliseconds;
    return m_lastSeconds + m_shift;
}

}  // namespace platform
