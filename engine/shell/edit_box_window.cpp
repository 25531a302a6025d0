/*
 * Wires the box's buttons, entry and Escape key to the base box's Confirm and Decline. Each
 * reported change re-reads the trimmed entry into m_acceptAllowed, which governs both the OK
 * button and Enter. The event order given to the base matters: Confirm fires slot 0, Decline slot
 * 1 and a change slot 2.
 */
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
    // The entry reports Enter after it has taken the letters of the same frame, so a name
    // typed quickly and ended at once with Enter is accepted whole.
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
    // An entry of "  Ann " comes back as "Ann", and one of three blanks as "", which disables OK.
    TrimWide(text);
    out = WideToUtf8(text);
}

void cEditBoxWindow::OnEntryChanged(cSceneObject*) {
    std::string text;
    GetEntryText(text);
    m_acceptAllowed = !text.empty();
    if (cSceneObject* ok = FindChildByPath(PiecePath("ok"))) ok->SetEnabled(m_acceptAllowed);
    // Fired last, so an on_edit handler already sees the new IsAcceptAllowed.
    Fire(2);
}

void cEditBoxWindow::OnEntryEnter(cSceneObject*) {
    const int state = GetState();
    // Enter is ignored while the box fades out, since Confirm would fire on_accept again.
    if (m_acceptAllowed && (state == kAppear || state == kWorking)) Confirm(nullptr);
}

bool cEditBoxWindow::ProcessInput() {
    if (cInputManager::Instance()->IsKeyPressed(kKeyEscape)) Decline(nullptr);
    return false;
}
