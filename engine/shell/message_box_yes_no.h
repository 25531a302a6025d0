// The shared yes/no box: a title, a question and the buttons "yes" and "no".
#pragma once

#include "shell/message_box.h"

class cMessageBoxYesNo : public cMessageBox {
public:
    cMessageBoxYesNo();
};
