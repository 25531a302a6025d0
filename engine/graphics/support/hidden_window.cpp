/*
 * Opens the hidden OpenGL window on construction and closes it again on destruction.
 */
#include "graphics/support/hidden_window.h"

#include "platform/support/gl_support.h"

cHiddenWindow::cHiddenWindow(int width, int height)
    : m_window(platform::gl::OpenHiddenGlWindow(width, height)) {}

cHiddenWindow::~cHiddenWindow() {
    platform::gl::CloseHiddenGlWindow(m_window);
}
