#include "scene/modal_window.h"

void cModalWindow::Show() {
    cWindow::Show();
    SetModal(true);
}

void cModalWindow::Hide() {
    cWindow::Hide();
    SetModal(false);
}
