// The settings dialog: sound and music volumes, full screen and the low-quality screen size.
// Every change goes into the configuration at once, whose keys the sound manager and the
// graphics device follow; the two display changes also reset the device. Its owner binds the
// events "back_to_mmenu", "help" and "close" (each fired with the window).
#pragma once

#include <string>

#include "scene/modal_window.h"

class cOptionsMenu : public cModalWindow {
public:
    // Built on the builder thread, hidden; the next update puts it below the scene root.
    explicit cOptionsMenu(const std::string& sceneName);

    // Brings the controls in line with the configuration, then shows the window.
    void Show() override;

    void OnSoundChanged(cSceneObject* slider);
    void OnMusicChanged(cSceneObject* slider);
    void OnFullscreenClicked(cSceneObject* checkbox);
    void OnLowQualityClicked(cSceneObject* checkbox);
    void OnHelpClicked(cSceneObject* sender);
    void OnToMainMenuClicked(cSceneObject* sender);
    void OnCloseClicked(cSceneObject* sender);

private:
    void FireWithWindow(EventDelegate* slot);
    void SyncControls();

    EventDelegate* m_backToMenu;
    EventDelegate* m_help;
    EventDelegate* m_close;
};
