/*
 * Ties a hidden GL window to an object's lifetime: the constructor opens it and the destructor
 * closes it.
 */
#include "graphics/hidden_window.h"

#include "platform/gl/gl_render_system.h"

cHiddenWindow::cHiddenWindow(int width, int height)
    : m_window(platform::gl::OpenHiddenGlWindow(width, height)) {}

cHiddenWindow::~cHiddenWindow() {
    platform::gl::CloseHiddenGlWindow(m_window);
}
