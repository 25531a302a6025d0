// A modal window below the scene root (when made without parent) that remembers it was opened;
// the windows built on it clear the flag themselves when they are done with it.
#pragma once

#include "scene/modal_window.h"

class cPopupWindow : public cModalWindow {
public:
    cPopupWindow(const std::string& name, cSceneObject* parent)
        : cModalWindow(name, parent, true) {}

    void Show() override;

    bool IsOpened() const { return m_opened; }
    void SetOpened(bool opened) { m_opened = opened; }

private:
    bool m_opened = false;
};
