/*
 * Keeps one instance of each shared box behind a global pointer and opens it on request.
 * CreateMessageBoxes has to run first, since a request for a missing box is dropped. A request
 * goes through PrepareBox, SetEvents and Open in that order, so a box that is already open keeps
 * its texts and handlers. g_leaveQuestion marks the yes/no box while it asks about leaving, which
 * exempts it from HideMessageBoxes.
 */
#include "shell/message_boxes.h"

#include "shell/edit_box_window.h"
#include "shell/message_box_ok.h"
#include "shell/message_box_yes_no.h"
#include "shell/shell_scene.h"

cMessageBoxOk* g_messageBoxOk = nullptr;
cMessageBoxYesNo* g_messageBoxYesNo = nullptr;
cEditBoxWindow* g_editBox = nullptr;

namespace {

// The box asking whether to leave, while it waits for its answer.
const cMessageBox* g_leaveQuestion = nullptr;

template <class Box>
void CreateBox(Box*& global) {
    // A box that exists is kept, so calling this again creates nothing.
    if (global) return;
    global = new Box();
    QueueAttachToRoot(global);
}

template <class F>
void ForEachBox(F&& action) {
    cMessageBox* boxes[] = {g_messageBoxOk, g_messageBoxYesNo, g_editBox};
    for (cMessageBox* box : boxes) {
        if (box) action(*box);
    }
}

// A box that is fading out has been answered: it counts as closed and opens again.
bool IsOpen(const cMessageBox& box) {
    return box.IsVisible() && box.GetState() != cWindow::kDisappear &&
           box.GetState() != cWindow::kClosed;
}

// False when the box is missing or open already: the request is dropped.
bool PrepareBox(cMessageBox* box, const WString& title, const WString& text) {
    if (!box || IsOpen(*box)) return false;
    // The mark belonged to the previous question. Left in place, it would keep HideMessageBoxes
    // from closing the new one.
    if (box == g_leaveQuestion) g_leaveQuestion = nullptr;
    box->SetBoxTitle(title);
    box->SetBoxText(text);
    return true;
}

void Open(cMessageBox& box) {
    box.ReorderInParent(false);
    box.Show();
}

}  // namespace

void CreateMessageBoxes() {
    CreateBox(g_messageBoxOk);
    CreateBox(g_messageBoxYesNo);
    CreateBox(g_editBox);
}

void ForgetMessageBox(const cMessageBox* box) {
    // The box calls this from its destructor, so its address is only compared.
    if (box == g_messageBoxOk) g_messageBoxOk = nullptr;
    if (box == g_messageBoxYesNo) g_messageBoxYesNo = nullptr;
    if (box == g_editBox) g_editBox = nullptr;
    if (box == g_leaveQuestion) g_leaveQuestion = nullptr;
}

void HideMessageBoxes() {
    ForEachBox([](cMessageBox& box) {
        // Boxes that are hidden or already fading get no second Hide.
        if (IsOpen(box) && &box != g_leaveQuestion) box.Hide();
    });
}

void SetMessageBoxesShowSound(const std::string& sound) {
    ForEachBox([&](cMessageBox& box) { box.SetShowSound(sound); });
}

void ShowOkBox(const WString& title, const WString& text, cSceneObject::EventDelegate onOk) {
    if (!PrepareBox(g_messageBoxOk, title, text)) return;
    g_messageBoxOk->SetEvents({onOk});
    Open(*g_messageBoxOk);
}

void ShowYesNoBox(const WString& title, const WString& text, cSceneObject::EventDelegate onYes,
                  cSceneObject::EventDelegate onNo) {
    if (!PrepareBox(g_messageBoxYesNo, title, text)) return;
    g_messageBoxYesNo->SetEvents({onYes, onNo});
    Open(*g_messageBoxYesNo);
}

void AskToLeave(const WString& title, const WString& text, cSceneObject::EventDelegate onYes) {
    if (!PrepareBox(g_messageBoxYesNo, title, text)) return;
    g_messageBoxYesNo->SetEvents({onYes, {}});
    Open(*g_messageBoxYesNo);
    // Set after PrepareBox, which clears the mark when the same box is reused.
    g_leaveQuestion = g_messageBoxYesNo;
}

void ShowEditBox(const WString& title, const WString& text, const std::string& initialText,
                 cSceneObject::EventDelegate onAccept, cSceneObject::EventDelegate onCancel,
                 cSceneObject::EventDelegate onEdit) {
    if (!PrepareBox(g_editBox, title, text)) return;
    // Written before the new delegates are stored, so the change it reports does not reach this
    // caller's onEdit. It still judges the OK button: an initial text of "" leaves it disabled.
    g_editBox->SetEntryText(initialText);
    g_editBox->SetEvents({onAccept, onCancel, onEdit});
    Open(*g_editBox);
}
