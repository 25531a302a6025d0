/*
 * Shows the modal window first, then records it as opened.
 */
#include "scene/popup_window.h"

void cPopupWindow::Show() {
    cModalWindow::Show();
    m_opened = true;
}
