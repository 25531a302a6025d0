// A window that takes all input while it is shown: it becomes the newest modal object when
// shown and gives that up as soon as it starts to hide, while its disappear clip still plays.
// Objects inside it that hold the modal slot (a slider under the cursor) give it up then too:
// once the window is closed no input reaches them to let it go. The log tells when it is open
// (working) and when it has closed.
#pragma once

#include "scene/window.h"

class cModalWindow : public cWindow {
public:
    using cWindow::cWindow;

    void SetState(int state) override;
    void Show() override;
    void Hide() override;
};
