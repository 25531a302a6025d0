/*
 * Push filters and merges events into one deque, and TakeNext hands them out from the front until
 * one no longer fits the frame. m_keysDown follows keys as their events are queued, while
 * m_keysChanged and m_buttonChanged follow events as they are taken. BeginFrame resets that second
 * record, so it has to run before a frame's TakeNext calls.
 */
#include "core/input/input_queue.h"

#include "core/log.h"

using platform::Event;
using platform::EventType;

namespace {

bool IsRelease(const Event& event) {
    return event.type == EventType::KeyUp || event.type == EventType::MouseButtonUp;
}

size_t KeySlot(const Event& event) {
    return static_cast<size_t>(event.key);
}

}  // namespace

bool cInputQueue::IsKey(const Event& event) {
    return (event.type == EventType::KeyDown || event.type == EventType::KeyUp) && event.key > 0 &&
           event.key < 256;
}

bool cInputQueue::IsButton(const Event& event) {
    return event.type == EventType::MouseButtonDown || event.type == EventType::MouseButtonUp;
}

void cInputQueue::Push(const Event& event) {
    if (event.type == EventType::KeyDown || event.type == EventType::KeyUp) {
        if (!IsKey(event)) return;
        const bool down = event.type == EventType::KeyDown;
        // A held key's repeats, and a release of a key that is up, change nothing.
        if (m_keysDown[KeySlot(event)] == down) return;
        // m_keysDown changes only once the event is queued: a press dropped by a full queue leaves
        // the key up, so its release is then ignored too.
        if (!Keep(event)) return;
        m_keysDown[KeySlot(event)] = down;
        return;
    }
    // Motions in a row are one motion to wherever the last one ended.
    if (event.type == EventType::MouseMotion && !m_events.empty() &&
        m_events.back().type == EventType::MouseMotion) {
        // The position is replaced but the deltas add up: moves of 3 and 4 leave one event with dx
        // 7.
        Event& last = m_events.back();
        last.x = event.x;
        last.y = event.y;
        last.dx += event.dx;
        last.dy += event.dy;
        return;
    }
    Keep(event);
}

bool cInputQueue::Keep(const Event& event) {
    if (m_events.size() >= kMaxWaiting && !IsRelease(event)) {
        if (!m_overflowLogged) {
            LOG_WARNING(
                "More than %zu input events wait for a frame; presses and motion are "
                "dropped until frames take them",
                kMaxWaiting);
        }
        m_overflowLogged = true;
        return false;
    }
    m_events.push_back(event);
    return true;
}

void cInputQueue::BeginFrame() {
    m_keysChanged.reset();
    m_buttonChanged = false;
    // Armed again only below 2048 waiting events, so a queue hovering near the limit does not log
    // every frame.
    if (m_events.size() < kMaxWaiting / 2) m_overflowLogged = false;
}

bool cInputQueue::Fits(const Event& event) const {
    if (IsKey(event)) return !m_keysChanged[KeySlot(event)];
    switch (event.type) {
        case EventType::MouseButtonDown:
        case EventType::MouseButtonUp:
        case EventType::MouseMotion:
        case EventType::MouseWheel:
        case EventType::MouseEnter:
        case EventType::MouseLeave:
        case EventType::WindowMoved:
            return !m_buttonChanged;
        default:
            return true;
    }
}

bool cInputQueue::TakeNext(Event& out) {
    // Only the front is tested, so an event that must wait holds back all behind it: of A down, A
    // up, B down, the first frame takes one and the second the other two.
    if (m_events.empty() || !Fits(m_events.front())) return false;
    out = std::move(m_events.front());
    m_events.pop_front();
    if (IsKey(out)) m_keysChanged.set(KeySlot(out));
    if (IsButton(out)) m_buttonChanged = true;
    return true;
}

void cInputQueue::Clear() {
    m_events.clear();
    m_keysDown.fill(false);
    BeginFrame();
}
