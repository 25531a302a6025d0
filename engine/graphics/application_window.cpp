/*
 * Passes each call on to the application instance, looked up anew every time, so nothing is cached
 * here. Without an instance, mode changes report false, the native window is null and listener
 * calls do nothing.
 */
#include "graphics/application_window.h"

#include "core/app/win32_application.h"
#include "platform/window.h"

bool cApplicationWindow::SetWindowMode(int x, int y, int width, int height, bool fullScreen) {
    cWin32Application* app = cWin32Application::InstancePointer();
    return app && app->SetWindowMode(x, y, width, height, fullScreen);
}

void* cApplicationWindow::GetNativeWindow() {
    cWin32Application* app = cWin32Application::InstancePointer();
    // The application may exist without a window, which also gives null.
    platform::Window* window = app ? app->GetWindow() : nullptr;
    return window ? window->NativeHandle() : nullptr;
}

void cApplicationWindow::AddActivationListener(SharedPtr<cDelegate<bool>> listener) {
    if (cWin32Application* app = cWin32Application::InstancePointer()) {
        // A listener passed while there is no application is not kept for later.
        app->AddActivationListener(listener);
    }
}

void cApplicationWindow::RemoveActivationListener(SharedPtr<cDelegate<bool>> listener) {
    if (cWin32Application* app = cWin32Application::InstancePointer()) {
        app->RemoveActivationListener(listener);
    }
}
