// A window that takes all input while it is shown: it becomes the newest modal object when
// shown and gives that up as soon as it starts to hide, while its disappear clip still plays.
#pragma once

#include "scene/window.h"

class cModalWindow : public cWindow {
public:
    using cWindow::cWindow;

    void Show() override;
    void Hide() override;
};
