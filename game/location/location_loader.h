// Builds the next top-level location on a thread of its own while the diary map covers the
// screen, and hands it to the scene through the attach queue below the page window's
// "rt/target". The thread only builds the detached location (scene, objects, script,
// resources); once the main thread has attached it, the location is activated there (it
// becomes the current location and restores or resets itself), the message boxes hide, the
// map is told which window to show when it closes, and the loading flag (Game().loading) is
// cleared. At most one loader runs; it deletes itself when its thread is done.
// Also the change of location that the current location starts when a next location has been
// requested.
#pragma once

#include <string>

#include "core/thread.h"

class cLocationForm;
class cSceneObject;
class cWindow;

class cLocationLoader : public cThread {
public:
    // Main thread. Sets the loading flag and, with showMap, shows the diary map in its loading
    // mode, then starts the thread. False (nothing done) while a loader runs already.
    static bool Start(const std::string& name, bool showMap);
    // Main thread, before the scene goes: a running loader is asked to stop and waited for.
    // Never while holding the scene manager's lock, which the loader may be waiting for.
    static void StopRunning();
    static bool IsRunning();
    // The page window "effect" whose "rt/target" the locations go below, handed over by the
    // start-up once it is in the scene; null before that and once it is deleted. Main thread.
    static void SetPageWindow(cWindow* page) { s_pageWindow = page; }
    static cWindow* GetPageWindow() { return s_pageWindow; }

    ~cLocationLoader() override;

protected:
    void Run() override;

private:
    cLocationLoader(const std::string& name, cSceneObject* target, const cSceneObject* page);
    // Main thread, inside the scene manager's update.
    static void OnAttached(cSceneObject* object);

    static inline cWindow* s_pageWindow = nullptr;

    std::string m_name;
    cSceneObject* m_target;
    const cSceneObject* m_page;
};

// The current location's update, when a next location is requested and no loader runs: it
// hides (at once with the quick switch), the speakers go, the progress remembers the next
// location and its loader starts without the map (which the next location's script, or the
// cheat keys, show).
void ChangeLocation(cLocationForm& leaving);
