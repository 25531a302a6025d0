// The base of every window, form and screen: a scene object that shows and hides itself
// through its scene's clips. Showing plays "appear" on the whole subtree, then "working", and
// hiding plays "disappear", each at once as model animations and as motions; a state ends when
// its clip has finished. A finite "working" clip therefore closes the window by itself, while
// a looping or missing one keeps it open until Hide. Optional sounds play on Show and Hide.
// A closed window's descendants give up their modal slots (the window's own stays as it is).
// Windows are built hidden, on any thread while detached; they are shown, hidden and updated
// on the main thread.
#pragma once

#include <string>

#include "core/resources/resource_handle.h"
#include "scene/scene_object.h"
#include "sound/sound_resource.h"

class cWindow : public cSceneObject {
public:
    // The numbers are kept: derived windows call SetState with them.
    enum State { kIdle = 0, kAppear = 1, kWorking = 2, kDisappear = 3, kClosed = 4 };

    // Without parent and with attachToRoot, the window goes below the scene root at once (so
    // only the main thread may ask for that).
    cWindow(const std::string& name, cSceneObject* parent, bool attachToRoot);

    // The scene object's update first, so the clips advance; then at most one state change.
    void Update(float dt) override;

    virtual bool IsAppearDone(float dt);
    virtual bool IsWorkingDone(float dt);
    virtual bool IsDisappearDone(float dt);
    virtual void OnClosed() {}
    virtual void StoreState(int state) { m_state = state; }
    virtual void SetState(int state);
    virtual void Show();
    virtual void Hide();

    int GetState() const { return m_state; }
    // A name that is no sound resource (logged by the lookup) leaves the window silent.
    void SetShowSound(const std::string& soundName) { m_showSound.Load(soundName); }
    void SetHideSound(const std::string& soundName) { m_hideSound.Load(soundName); }
    // Sets the event on the object at childPath below the window; a missing path binds nothing.
    void ConnectEvent(const std::string& childPath, const std::string& eventName,
                      EventDelegate delegate);

private:
    void StartClip(const char* clip);
    static void PlaySound(const ResourceHandle<cSoundResource>& sound);

    ResourceHandle<cSoundResource> m_showSound;
    ResourceHandle<cSoundResource> m_hideSound;
    int m_state = kIdle;
    // The clip of the present state started somewhere in the subtree.
    bool m_clipStarted = false;
};
