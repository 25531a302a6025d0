/*
 * Turns SDL's queue into the engine's events, one per Poll, each with a time. Translate fills in
 * the type and fields; TimeOf dates the event, from the X server's time where a system event has
 * just supplied one for an input event, otherwise from SDL's own stamp. The server time passes
 * from one turn of Poll's loop to the next through m_serverTime and m_serverTimeWaits. PushQuit
 * posts an event type registered in the constructor, so an exit code can travel through the same
 * queue.
 */
#include "platform/sdl/sdl_event_source.h"

#include <SDL.h>

#include "platform/sdl/key_codes.h"
#include "platform/sdl/x11_event_time.h"

namespace platform {
namespace {

// SDL numbers the buttons left, middle, right, X1; the engine's order is left, right, middle, X1.
int ButtonIndex(uint8_t sdlButton) {
    // Other buttons, X2 among them, give -1, and TranslateButton then leaves the event at its
    // default.
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        case SDL_BUTTON_X1:
            return 3;
        default:
            return -1;
    }
}

void TranslateWindowEvent(const SDL_WindowEvent& window, Event& out) {
    switch (window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            out.type = EventType::CloseRequest;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            out.type = EventType::FocusGained;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        // Minimising counts as losing focus, so FocusLost may come twice in a row.
        case SDL_WINDOWEVENT_MINIMIZED:
            out.type = EventType::FocusLost;
            break;
        case SDL_WINDOWEVENT_ENTER:
            out.type = EventType::MouseEnter;
            break;
        case SDL_WINDOWEVENT_LEAVE:
            out.type = EventType::MouseLeave;
            break;
        case SDL_WINDOWEVENT_MOVED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            out.type = EventType::WindowMoved;
            break;
        default:
            break;
    }
}

void TranslateButton(const SDL_MouseButtonEvent& button, bool down, Event& out) {
    const int index = ButtonIndex(button.button);
    if (index < 0) return;
    out.type = down ? EventType::MouseButtonDown : EventType::MouseButtonUp;
    out.button = index;
    out.x = button.x;
    out.y = button.y;
}

void TranslateKey(const SDL_KeyboardEvent& key, bool down, Event& out) {
    const int code = KeyCodeFromScancode(key.keysym.scancode);
    // A key without a code leaves the event as Translate reset it; Poll still returns it.
    if (code == 0) return;
    out.type = down ? EventType::KeyDown : EventType::KeyUp;
    out.key = code;
}

void Translate(const SDL_Event& event, uint32_t quitType, Event& out) {
    out = Event{};
    // The type is a run-time value, so it cannot be a case of the switch below.
    if (event.type == quitType) {
        out.type = EventType::Quit;
        out.code = event.user.code;
        return;
    }
    switch (event.type) {
        // SIGINT and SIGTERM arrive as SDL_QUIT; they end the program like a posted quit.
        case SDL_QUIT:
            out.type = EventType::Quit;
            break;
        case SDL_WINDOWEVENT:
            TranslateWindowEvent(event.window, out);
            break;
        case SDL_KEYDOWN:
            TranslateKey(event.key, true, out);
            break;
        case SDL_KEYUP:
            TranslateKey(event.key, false, out);
            break;
        case SDL_TEXTINPUT:
            out.type = EventType::TextInput;
            out.text = event.text.text;
            break;
        case SDL_MOUSEMOTION:
            out.type = EventType::MouseMotion;
            out.x = event.motion.x;
            out.y = event.motion.y;
            out.dx = event.motion.xrel;
            out.dy = event.motion.yrel;
            break;
        case SDL_MOUSEBUTTONDOWN:
            TranslateButton(event.button, true, out);
            break;
        case SDL_MOUSEBUTTONUP:
            TranslateButton(event.button, false, out);
            break;
        case SDL_MOUSEWHEEL:
            out.type = EventType::MouseWheel;
            // With flipped scrolling SDL reports the opposite sign; negating it gives the wheel's
            // physical direction.
            out.wheel =
                event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
            break;
        default:
            break;
    }
}

bool IsInput(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
            return true;
        default:
            return false;
    }
}

}  // namespace

SdlEventSource::SdlEventSource() : m_quitType(SDL_RegisterEvents(1)) {
    RequestX11EventTimes();
}

bool SdlEventSource::Poll(Event& out) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_SYSWMEVENT) {
            // A system event is never handed out: at most it supplies the server's time for the
            // event that follows it in the queue.
            m_serverTimeWaits = X11EventTime(event, m_serverTime);
            continue;
        }
        Translate(event, m_quitType, out);
        out.time = TimeOf(event);
        return true;
    }
    return false;
}

double SdlEventSource::TimeOf(const SDL_Event& event) {
    const double now = m_clock.Now();
    const bool fromServer = m_serverTimeWaits && IsInput(event);
    // Cleared for each delivered event, input or not, so an old server time cannot attach itself
    // to a later one.
    m_serverTimeWaits = false;
    if (fromServer) return m_serverTimes.ToLocal(m_serverTime, now);
    // SDL's stamp and its counter run on one clock; a stamp from the future waited nothing.
    const auto waited = static_cast<int32_t>(SDL_GetTicks() - event.common.timestamp);
    // With ticks at 5000 and a stamp of 4980 the event is dated 0.02 seconds before now. Reading
    // the unsigned difference as signed keeps this right when the tick counter wraps, and turns a
    // later stamp into a negative wait.
    return waited > 0 ? now - static_cast<double>(waited) / 1000.0 : now;
}

void SdlEventSource::Wait() {
    // A null event leaves what arrived in the queue, for Poll to fetch.
    SDL_WaitEvent(nullptr);
}

bool SdlEventSource::CursorPosition(int& x, int& y) {
    // The program has one window; before any mouse event it may have neither mouse nor
    // keyboard focus, and the server is asked where the pointer is.
    SDL_Window* window = SDL_GetMouseFocus();
    if (window == nullptr) window = SDL_GetKeyboardFocus();
    if (window == nullptr) window = SDL_GL_GetCurrentWindow();
    if (window == nullptr) return false;
    int globalX = 0, globalY = 0, windowX = 0, windowY = 0;
    SDL_GetGlobalMouseState(&globalX, &globalY);
    SDL_GetWindowPosition(window, &windowX, &windowY);
    // A global x of 500 with the window at 120 gives 380; a pointer left of or above the window
    // gives negative values.
    x = globalX - windowX;
    y = globalY - windowY;
    return true;
}

void SdlEventSource::PushQuit(int code) {
    // SDL_RegisterEvents returns this value when no type is free; a plain SDL_QUIT still arrives
    // as a quit, though without the code.
    if (m_quitType == static_cast<uint32_t>(-1)) {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        return;
    }
    SDL_Event event{};
    event.type = m_quitType;
    event.user.code = code;
    SDL_PushEvent(&event);
}

SdlClock::SdlClock() : m_frequency(static_cast<double>(SDL_GetPerformanceFrequency())) {}

// Seconds from an arbitrary start, so only differences between two readings mean anything.
double SdlClock::Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / m_frequency;
}

}  // namespace platform
