/*
 * Runs the program's shell: the instance locks, one window, and a loop that handles either one
 * event or one frame per pass. Run polls first, and HandleMessage turns focus and close events
 * into state changes, listener calls or a call of the close handler, and hands input on to the
 * input handler. With no event waiting, an active application advances by the time StepFrameTime
 * measures and draws, while an inactive one draws and waits. A quit event ends the loop at once;
 * m_quitRequested ends it after the current pass.
 */
#include "core/app/win32_application.h"

#include <algorithm>

#include "core/files/file_system.h"
#include "core/log.h"
#include "core/strings.h"
#include "platform/native_path.h"
#include "platform/platform_factory.h"

namespace {

constexpr float kMaxFrameTime = 0.1f;
// Reactivation attempts while the device stays unusable before the program gives up.
constexpr int kMaxReactivationRetries = 3;

}  // namespace

bool StartupParams::HasArgument(const std::string& argument) const {
    return std::find(arguments.begin(), arguments.end(), argument) != arguments.end();
}

cWin32Application::cWin32Application() : m_ownClock(platform::CreateClock()) {}

cWin32Application::~cWin32Application() = default;

bool cWin32Application::ClaimSingleInstance(const char* className,
                                            const std::string& playerFolder) {
    // Both locks use this name, so each call must pass the same class name to compete for the same
    // locks.
    const std::string name = std::string(className) + "my_project";
    std::string held;
    if (!m_instanceLock.Acquire(name)) {
        held = platform::SingleInstanceLock::PathFor(name);
    } else if (!playerFolder.empty() && !m_playerFolderLock.Acquire(name, playerFolder)) {
        held = platform::SingleInstanceLock::PathFor(name, playerFolder);
    } else {
        return true;
    }
    // When the player folder's lock is refused, the first lock is already held; it is given back
    // so that a failed claim does not keep other copies out.
    m_instanceLock.Release();
    LOG_INFO("Another copy of the game is running (it holds %s); this one leaves.", held.c_str());
    return false;
}

// The class name serves only the lock; the window itself gets the title. m_window is set only once
// creation has succeeded, so after a failure GetWindow does not return a half-made window.
bool cWin32Application::CreateAppWindow(const StartupParams& params, const char* className,
                                        const char* title) {
    if (params.singleInstance && !ClaimSingleInstance(className)) return false;

    std::unique_ptr<platform::Window> window = platform::CreateWindow();
    platform::WindowOptions options;
    options.openGl = params.openGlWindow;
    options.shown = params.showState != 0;
    if (!window->Create(title, options)) {
        ReportWindowFailure(*window);
        return false;
    }
    m_window = std::move(window);
    SetIcon();
    return true;
}

void cWin32Application::ReportWindowFailure(const platform::Window& window) {
    if (window.NoDisplay()) {
        LOG_PLAYER_ERROR("no display: %s", window.LastError().c_str());
        return;
    }
    // SDL has no error number; its reason follows on the next line.
    LOG_ERROR("Creation window failed. HR: %x", 0u);
    LOG_PLAYER_ERROR("The game window cannot be made: %s", window.LastError().c_str());
}

void cWin32Application::SetIcon() {
    // The icon ships next to the executable, where the program's own resources live.
    m_window->SetIconFromFile(platform::ResolvePath(GetExeFolder() + "\\icon.bmp"));
}

bool cWin32Application::RequestQuit() {
    m_quitRequested = true;
    return true;
}

bool cWin32Application::SetWindowMode(int x, int y, int width, int height, bool fullScreen) {
    if (m_window) m_window->SetMode(x, y, width, height, fullScreen);
    return true;
}

double cWin32Application::GetTime() {
    return Clock().Now();
}

bool cWin32Application::GetCursorPosition(int& x, int& y) {
    return Events().CursorPosition(x, y);
}

void cWin32Application::SetCursor(const platform::Cursor* cursor) {
    m_cursor = cursor;
    if (m_window) platform::ShowCursor(cursor);
}

void cWin32Application::SetCloseHandler(Listener handler) {
    m_closeHandler = handler;
}

void cWin32Application::SetTitle(const std::string& title) {
    if (m_window) m_window->SetTitle(title);
}

void cWin32Application::SetTitle(const WString& title) {
    SetTitle(WideToUtf8(title));
}

// A listener is kept once however often it is added, so it is told once per change and a single
// removal is enough.
void cWin32Application::AddActivationListener(Listener listener) {
    for (const Listener& known : m_listeners) {
        if (known == listener) return;
    }
    m_listeners.push_back(listener);
}

void cWin32Application::RemoveActivationListener(Listener listener) {
    for (auto it = m_listeners.begin(); it != m_listeners.end(); ++it) {
        if (*it == listener) {
            m_listeners.erase(it);
            return;
        }
    }
}

void cWin32Application::NotifyActivation(bool active) {
    // A copy: a listener may add or remove listeners while it is told.
    const std::vector<Listener> listeners = m_listeners;
    // A listener removed during this round is still told of the change, and the copy keeps it
    // alive until then; one added during the round first hears of the next change.
    for (const Listener& listener : listeners) {
        if (listener) listener->Invoke(active);
    }
}

// A focus event that changes nothing returns early, so listeners hear only real changes. A real
// change also goes on to the input handler, while close, quit and empty events do not. Before Run
// starts, focus changes are recorded but no listener is told.
void cWin32Application::HandleMessage(const platform::Event& event) {
    using platform::EventType;
    switch (event.type) {
        case EventType::FocusLost:
            if (!m_active) return;
            m_active = false;
            if (m_running) NotifyActivation(false);
            break;
        case EventType::FocusGained:
            if (m_active) return;
            m_active = true;
            if (m_running) NotifyActivation(true);
            break;
        case EventType::CloseRequest:
            OnCloseRequest();
            return;
        case EventType::None:
        case EventType::Quit:
            return;
        default:
            break;
    }
    if (m_inputHandler) m_inputHandler(event);
}

// With a handler set, the decision is the handler's alone: nothing is hidden and no quit is pushed
// here. It receives whether a quit was already requested.
void cWin32Application::OnCloseRequest() {
    if (m_closeHandler) {
        m_closeHandler->Invoke(m_quitRequested);
        return;
    }
    // Closing without a handler ends the program the way a destroyed window does. The window
    // itself stays (hidden) until exit, as the render device still draws into it.
    if (m_window) m_window->Hide();
    // The quit travels through the event source, and Run returns its code 0 when Poll delivers it.
    Events().PushQuit(0);
}

void cWin32Application::SetInputHandler(std::function<void(const platform::Event&)> handler) {
    m_inputHandler = std::move(handler);
}

void cWin32Application::SetEventSource(platform::IEventSource* source) {
    m_events = source;
}

void cWin32Application::SetClock(platform::IClock* clock) {
    m_clock = clock;
}

// The platform's source is made only when first needed, so a source set before that keeps it from
// being created.
platform::IEventSource& cWin32Application::Events() {
    if (m_events) return *m_events;
    if (!m_ownEvents) m_ownEvents = platform::CreateEventSource();
    return *m_ownEvents;
}

platform::IClock& cWin32Application::Clock() {
    return m_clock ? *m_clock : *m_ownClock;
}

// With the last time at 10.0, a pass at 10.5 yields 0.1 and the other 0.4 s are lost. A pass at
// 9.9 yields 0 and leaves 10.0 as the reference, so a pass at 10.05 then yields 0.05 and not 0.15.
float cWin32Application::StepFrameTime(double now) {
    const double elapsed = now - m_lastTime + m_carry;
    float dt = static_cast<float>(elapsed);
    if (dt >= kMaxFrameTime) {
        // Time spent stalled (or inactive) is dropped, not replayed.
        dt = kMaxFrameTime;
        m_carry = 0.0;
        m_lastTime = now;
    } else if (dt < 0.0f) {
        // A clock that stepped back: this frame takes no time, and the older reference stays.
        dt = 0.0f;
    } else {
        // The part lost by rounding to float goes into the next frame.
        m_carry = elapsed - static_cast<double>(dt);
        m_lastTime = now;
    }
    return dt;
}

int cWin32Application::Run(cGameBase& game) {
    m_running = true;
    // The loop starts as active without waiting for a focus event; a first FocusGained is then no
    // change and listeners are not told.
    m_active = true;
    // The source is bound once here, so one set during the loop is not polled. The clock is looked
    // up again for each frame.
    platform::IEventSource& events = Events();
    m_lastTime = Clock().Now();
    m_carry = 0.0;
    int retries = 0;
    bool wasInactive = false;
    if (m_quitRequested) return 0;
    do {
        platform::Event event;
        // One event is taken per pass and frames wait until the queue is empty, so a frame sees
        // all input that arrived before it.
        if (events.Poll(event)) {
            if (event.type == platform::EventType::Quit) return event.code;
            HandleMessage(event);
        } else if (!m_active) {
            retries = 0;
            wasInactive = true;
            // An inactive game is drawn but not updated, once before each wait, so the loop does
            // not spin in the background.
            if (game.IsDeviceReady()) game.Render();
            events.Wait();
        } else if (wasInactive && !game.IsDeviceReady()) {
            // Passes one to three tell the listeners again; the fourth leaves the loop and Run
            // returns 0. The count starts over only when the application is inactive again.
            if (++retries > kMaxReactivationRetries) break;
            // The graphics device tries to reset itself when it hears of the activation.
            NotifyActivation(true);
        } else {
            wasInactive = false;
            // The first frame after a pause measures the whole pause, which the cap cuts to 0.1 s.
            const float dt = StepFrameTime(Clock().Now());
            if (!game.Update(dt)) m_quitRequested = true;
            game.Render();
        }
    } while (!m_quitRequested);
    return 0;
}
