/*
 * Binds the one button to Confirm and polls for Enter during input processing; either way on_ok
 * fires and the box hides.
 */
#include "shell/message_box_ok.h"

#include "core/input/input_manager.h"

cMessageBoxOk::cMessageBoxOk()
    : cMessageBox("Message Box ( Ok )", "mb_ok", "window_profile_small", {"on_ok"}) {
    ConnectEvent(PiecePath("ok"), "on_click", MakeDelegate(this, &cMessageBoxOk::Confirm));
}

bool cMessageBoxOk::ProcessInput() {
    const ButtonState& combined = cInputManager::Instance()->GetState(cInputManager::kCombined);
    if (combined.WasPressed(cInputManager::kEnter)) Confirm(nullptr);
    return false;
}
