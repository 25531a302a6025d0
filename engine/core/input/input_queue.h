// The window's input events waiting for the frames that show them. A frame snapshot holds one
// state per key and button, so a frame takes the events in order only as far as that state
// can tell them apart, and the rest waits for the next frame, in order:
// - a key or button changes at most once a frame: a tap shorter than a frame is down in one
//   frame and up in the next, and a second tap follows in the frame after;
// - a mouse button's press or release ends the frame's mouse: the cursor stays where the
//   button changed for that frame (a click is seen where it was pressed, and released there
//   in the next frame; a drag ends in the frame of its release, at its last move), and what
//   the mouse does next waits.
// The system's repeats of a held key are no changes. Main thread.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <deque>

#include "platform/events.h"

class cInputQueue {
public:
    // More than a player can send between two frames, however slow; beyond it presses and
    // motion are dropped (logged) and releases are still kept, so nothing stays held.
    static constexpr size_t kMaxWaiting = 4096;

    // Keeps an input event (keys, text, the mouse, the window moving under the cursor).
    void Push(const platform::Event& event);
    // Starts taking the events of the next frame.
    void BeginFrame();
    // The next event that this frame shows, taken off the queue; false when the rest waits.
    bool TakeNext(platform::Event& out);
    // Forgets every waiting event and every held key (the application lost the focus).
    void Clear();
    bool IsEmpty() const { return m_events.empty(); }

private:
    static bool IsKey(const platform::Event& event);
    static bool IsButton(const platform::Event& event);
    bool Fits(const platform::Event& event) const;
    bool Keep(const platform::Event& event);

    std::deque<platform::Event> m_events;
    // Each key as the last waiting event leaves it.
    std::array<bool, 256> m_keysDown{};
    // What the frame being taken has shown so far.
    std::bitset<256> m_keysChanged;
    bool m_buttonChanged = false;
    bool m_overflowLogged = false;
};
