#include "scene/modal_window.h"

#include "core/log.h"
#include "scene/scene_manager.h"

void cModalWindow::SetState(int state) {
    cWindow::SetState(state);
    // What a player met, in order: tests that play the built game wait for these lines.
    if (state == kWorking) LOG_INFO("Window '%s' is open", GetName().c_str());
    if (state == kClosed) LOG_INFO("Window '%s' is closed", GetName().c_str());
}

void cModalWindow::Show() {
    cWindow::Show();
    SetModal(true);
}

void cModalWindow::Hide() {
    cWindow::Hide();
    cSceneManager::Instance()->DropModalAtOrBelow(this);
}
