// The shared OK box: a title, a message and one button; Enter confirms as the button does.
#pragma once

#include "shell/message_box.h"

class cMessageBoxOk : public cMessageBox {
public:
    cMessageBoxOk();
    bool ProcessInput() override;
};
