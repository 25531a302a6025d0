// The diary's map of the locations: one button per completed location, a marker and a
// description for the selected one. It is shown in two modes: as the page that covers the
// loading of the next location (its close button waits until the location has loaded, then
// shows that location), and for browsing from the game panel. Writing the property "complete"
// records a newly completed location and reveals its button.
// Built once by the loading window's builder thread inside its page window, before that is
// attached; everything else runs on the main thread.
#pragma once

#include <vector>

#include "core/resources/resource_handle.h"
#include "scene/popup_window.h"
#include "sound/sound_resource.h"

class cDiaryMapForm : public cPopupWindow {
public:
    // Goes below the page window's "rt/target" (the page window itself when that is missing)
    // and is built from the scene resource "diary".
    explicit cDiaryMapForm(cWindow* mapPageWindow);
    ~cDiaryMapForm() override;

    void OnBuilt() override;
    bool ProcessInput() override { return false; }
    void Update(float dt) override;
    bool IsAppearDone(float dt) override;
    bool IsDisappearDone(float dt) override;
    void StoreState(int state) override;
    void Show() override;
    void Hide() override;

    // Selects the location of a button (also every button's click); null selects nothing.
    void SelectLocation(cSceneObject* button);
    // The mode of the next Show: true covers a loading location, false browses. Show sets it
    // back to true, so callers that browse clear it right before each Show.
    void SetNextMode(bool loading) { m_nextMode = loading; }
    bool IsLoadingMode() const { return m_loadingMode; }
    // The window the close button shows in loading mode: the location that has just loaded,
    // set on the main thread once it is attached and ready. Show clears it; null shows
    // nothing.
    void SetWindowAfterMap(cWindow* window) { m_windowAfterMap = window; }
    cWindow* GetWindowAfterMap() const { return m_windowAfterMap; }

    const std::vector<cSceneObject*>& GetLocationButtons() const { return m_locationButtons; }
    cSceneObject* GetSelectedButton() const { return m_selectedButton; }
    // The marker numbered n ("location" n), null out of range.
    cSceneObject* GetMarker(int number) const;
    cSceneObject* GetDescription() const { return m_description; }
    int GetCompleteState() const { return m_completeState; }

private:
    void OnCompleteSet(int* number);
    void OnCloseClicked(cSceneObject* close);
    void Play(const char* clip);
    void SetCloseEnabled(bool enabled);
    static bool IsLocationOnItsWay();
    // The button of the newest completed location (the last button when that is out of
    // range), null without a completed location or without buttons.
    cSceneObject* NewestButton(bool clampToLast) const;
    // The button of the place being played: while browsing the current location, while
    // covering a load the location that has loaded; null before that or out of range.
    cSceneObject* PlayedButton() const;
    // What the map selects by itself: the place being played, else (browsing) the newest
    // completed one; never the place just left while the next one loads.
    cSceneObject* ButtonToSelect(bool clampToLast) const;
    void ShowPlayedButton();
    void RevealNewest();

    float m_appearDelay = 0.0f;
    cWindow* m_mapPageWindow;
    std::vector<cSceneObject*> m_locationButtons;
    std::vector<cSceneObject*> m_markers;
    cSceneObject* m_description = nullptr;
    cSceneObject* m_selectedButton = nullptr;
    int m_completeState = 0;
    bool m_loaded = false;
    ResourceHandle<cSoundResource> m_music;
    bool m_loadingMode = true;
    bool m_nextMode = true;
    // The reveal of a newly completed location has started in this showing.
    bool m_revealStarted = false;
    cWindow* m_windowAfterMap = nullptr;
};

// Set by the constructor; null until the map exists.
extern cDiaryMapForm* g_diaryMap;
