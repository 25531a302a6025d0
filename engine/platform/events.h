// The seams between the main loop and the operating system: a source of window and input
// events and a monotonic clock. The platform factory makes the game's; tests inject their own
// so the loop and the input state run without a window.
#pragma once

#include <string>

namespace platform {

enum class EventType {
    None,          // an event the engine does not use; taking it still counts as a pass
    Quit,          // ends the main loop; `code` is the loop's result
    CloseRequest,  // the player asked to close the window
    FocusGained,   // the application became active
    FocusLost,     // the application became inactive
    MouseEnter,    // the cursor entered the window
    MouseLeave,    // the cursor left the window
    KeyDown,       // `key` holds the DirectInput key code
    KeyUp,
    TextInput,        // `text` holds the UTF-8 text the last key press produced
    MouseMotion,      // `x`, `y` position in window pixels, `dx`, `dy` relative motion
    MouseButtonDown,  // `button` 0 left, 1 right, 2 middle, 3 first extra button
    MouseButtonUp,
    MouseWheel,  // `wheel` in notches, positive away from the player
    WindowMoved,  // the window moved or changed size under a cursor that may not have moved
};

struct Event {
    EventType type = EventType::None;
    int code = 0;
    int key = 0;
    int button = 0;
    int x = 0;
    int y = 0;
    int dx = 0;
    int dy = 0;
    int wheel = 0;
    std::string text;
    // When it happened, in seconds of the clock the loop runs on (IClock::Now): a hold is
    // timed by its own press and release, however long the frames that show them. A source
    // that cannot tell stamps the moment it hands the event over.
    double time = 0.0;
};

// Owned by whoever created it; used by the main thread only.
class IEventSource {
public:
    virtual ~IEventSource() = default;
    // Takes the next waiting event; false when none is waiting.
    virtual bool Poll(Event& out) = 0;
    // Sleeps until an event is waiting, without taking it.
    virtual void Wait() = 0;
    // Queues a Quit event carrying `code`.
    virtual void PushQuit(int code) = 0;
    // Where the cursor is now (x, y), in the coordinates of the program's window (it may lie
    // outside it); false when that cannot be told (the default, for sources without a window).
    virtual bool CursorPosition(int& /*x*/, int& /*y*/) { return false; }
};

class IClock {
public:
    virtual ~IClock() = default;
    // Seconds from an arbitrary origin; never affected by changes of the wall-clock time.
    virtual double Now() = 0;
};

}  // namespace platform
