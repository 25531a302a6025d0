/*
 * Binds "yes" to Confirm and "no" to Decline, which fire the first and second of the events listed
 * here.
 */
#include "shell/message_box_yes_no.h"

cMessageBoxYesNo::cMessageBoxYesNo()
    : cMessageBox("Message Box (Yes/No )", "mb_yn", "window_profile_small", {"on_yes", "on_no"}) {
    ConnectEvent(PiecePath("yes"), "on_click", MakeDelegate(this, &cMessageBoxYesNo::Confirm));
    ConnectEvent(PiecePath("no"), "on_click", MakeDelegate(this, &cMessageBoxYesNo::Decline));
}
