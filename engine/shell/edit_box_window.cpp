#include "shell/edit_box_window.h"

#include "core/input/input_manager.h"
#include "core/strings.h"
#include "shell/shell_scene.h"

namespace {

constexpr int kKeyEscape = 1;

}  // namespace

cEditBoxWindow::cEditBoxWindow()
    : cMessageBox("Edit Box", "edit_box", "window_profile_small_q",
                  {"on_accept", "on_cancel", "on_edit"}) {
    ConnectEvent(PiecePath("ok"), "on_click", MakeDelegate(this, &cEditBoxWindow::Confirm));
    ConnectEvent(PiecePath("cancel"), "on_click", MakeDelegate(this, &cEditBoxWindow::Decline));
    ConnectEvent(PiecePath("edit_box"), "on_change",
                 MakeDelegate(this, &cEditBoxWindow::OnEntryChanged));
    // Enter is taken where the entry reads it, after the keys typed before it in the same
    // frame: the box itself takes its input before the entry inside it.
    ConnectEvent(PiecePath("edit_box"), "on_enter",
                 MakeDelegate(this, &cEditBoxWindow::OnEntryEnter));
}

void cEditBoxWindow::SetEntryText(const std::string& text) {
    if (cSceneObject* entry = FindChildByPath(PiecePath("edit_box"))) {
        entry->SetProperty("text", text);
    }
}

void cEditBoxWindow::GetEntryText(std::string& out) {
    out.clear();
    cSceneObject* entry = FindChildByPath(PiecePath("edit_box"));
    if (!entry) return;
    WString text = Utf8ToWide(entry->GetProperty("text"));
    TrimWide(text);
    out = WideToUtf8(text);
}

void cEditBoxWindow::OnEntryChanged(cSceneObject*) {
    std::string text;
    GetEntryText(text);
    m_acceptAllowed = !text.empty();
    if (cSceneObject* ok = FindChildByPath(PiecePath("ok"))) ok->SetEnabled(m_acceptAllowed);
    Fire(2);
}

void cEditBoxWindow::OnEntryEnter(cSceneObject*) {
    // A second Enter of the same frame finds the box already answered.
    const bool answered = GetState() == kDisappear || GetState() == kClosed;
    if (m_acceptAllowed && !answered) Confirm(nullptr);
}

bool cEditBoxWindow::ProcessInput() {
    if (cInputManager::Instance()->IsKeyPressed(kKeyEscape)) Decline(nullptr);
    return false;
}
