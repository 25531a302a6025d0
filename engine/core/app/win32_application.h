// The application shell: refuses a second running copy, owns the program's one window,
// answers its events, tells listeners when the application gains or loses activation, and
// runs the main loop that drives the game with a measured, capped frame time.
// Main thread only, apart from RequestQuit and GetTime.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/app/game_base.h"
#include "core/delegate.h"
#include "core/singleton.h"
#include "core/types.h"
#include "platform/single_instance.h"

namespace platform {
struct Event;
class Cursor;
class IClock;
class IEventSource;
class Window;
}  // namespace platform

struct StartupParams {
    int showState = 1;  // 0 creates the window hidden
    std::string commandLine;
    // The arguments one by one, as the program received them (commandLine joins them).
    std::vector<std::string> arguments;
    bool singleInstance = true;
    // An OpenGL 3.3 core window for the render device; off only where no GL driver exists.
    bool openGlWindow = true;

    // Whether `argument` is one of the arguments as a whole: "-pack" is not "/home/me/old-packs".
    bool HasArgument(const std::string& argument) const;
};

class cWin32Application : public Singletone<cWin32Application> {
public:
    using Listener = SharedPtr<cDelegate<bool>>;

    cWin32Application();
    ~cWin32Application() override;

    // Takes the single-instance lock named after the class name in the runtime folder and,
    // given a player folder, the lock of the same name there too, so that one player folder
    // has one game at a time whatever runtime folder each copy sees; false while another
    // copy holds either, which it then says on the debug output. CreateAppWindow calls it
    // without a folder; the program calls it earlier, with the folder of the player's files,
    // before it touches any file a running copy uses.
    bool ClaimSingleInstance(const char* className, const std::string& playerFolder = {});
    // False for a second copy or when no window can be made; the log says which ("no display"
    // when there is no display at all).
    bool CreateAppWindow(const StartupParams& params, const char* className, const char* title);
    // The main loop; returns the code of the quit event that ended it, else 0.
    int Run(cGameBase& game);
    bool RequestQuit();
    bool IsQuitRequested() const { return m_quitRequested; }
    bool IsActive() const { return m_active; }
    // Called by the graphics device when it creates or resets itself; always true.
    bool SetWindowMode(int x, int y, int width, int height, bool fullScreen);
    // Seconds of the monotonic clock.
    double GetTime();
    // The cursor in window coordinates now; false when the platform cannot tell.
    bool GetCursorPosition(int& x, int& y);
    // Shows `cursor` now and keeps it (null: the system arrow). Not owned.
    void SetCursor(const platform::Cursor* cursor);
    void SetCloseHandler(Listener handler);
    void SetTitle(const std::string& title);
    void SetTitle(const WString& title);
    void AddActivationListener(Listener listener);
    void RemoveActivationListener(Listener listener);
    // Answers one window event (the main loop passes every event but the quit here).
    void HandleMessage(const platform::Event& event);

    // Receives the keyboard, mouse and text events (the input manager). Empty to detach.
    void SetInputHandler(std::function<void(const platform::Event&)> handler);
    // Seams for tests; not owned. Null restores the platform's own.
    void SetEventSource(platform::IEventSource* source);
    void SetClock(platform::IClock* clock);
    // The window, for the platform layer's render device; null before CreateAppWindow.
    platform::Window* GetWindow() const { return m_window.get(); }

private:
    platform::IEventSource& Events();
    platform::IClock& Clock();
    void NotifyActivation(bool active);
    void OnCloseRequest();
    // The frame time of a pass at `now` under the loop's rules; updates the reference time.
    float StepFrameTime(double now);
    void SetIcon();
    // Logs why `window` could not be made: no display at all, or a window the display refused.
    static void ReportWindowFailure(const platform::Window& window);

    std::atomic<bool> m_quitRequested{false};
    bool m_running = false;
    bool m_active = false;
    std::unique_ptr<platform::Window> m_window;
    platform::SingleInstanceLock m_instanceLock;
    platform::SingleInstanceLock m_playerFolderLock;
    const platform::Cursor* m_cursor = nullptr;
    std::vector<Listener> m_listeners;
    Listener m_closeHandler;
    std::function<void(const platform::Event&)> m_inputHandler;

    std::unique_ptr<platform::IEventSource> m_ownEvents;
    std::unique_ptr<platform::IClock> m_ownClock;
    platform::IEventSource* m_events = nullptr;
    platform::IClock* m_clock = nullptr;
    double m_lastTime = 0.0;
    double m_carry = 0.0;
};
