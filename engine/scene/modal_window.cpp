#include "scene/modal_window.h"

#include "scene/scene_manager.h"

void cModalWindow::Show() {
    cWindow::Show();
    SetModal(true);
}

void cModalWindow::Hide() {
    cWindow::Hide();
    cSceneManager::Instance()->DropModalAtOrBelow(this);
}
