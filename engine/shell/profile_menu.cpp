/*
 * Runs the profile window on top of the profile manager, which is asked afresh for the names at
 * each step, so the window itself stores just its item objects. Item n shows name n, and a click
 * is mapped back by the same index. Creating, renaming and deleting take two passes through one
 * handler: the button's pass opens a shared box, and the box's answer brings the second pass,
 * which makes the change and refreshes the items. A refused name leads through a notice back to
 * the name box.
 */
#include "shell/profile_menu.h"

#include <algorithm>

#include "core/app/win32_application.h"
#include "core/profiles/profile_manager.h"
#include "core/strings.h"
#include "core/text/text_manager.h"
#include "shell/edit_box_window.h"
#include "shell/message_boxes.h"
#include "shell/shell_scene.h"

namespace {

const WString& Text(const char* id) {
    return cTextManager::Instance()->GetText(id);
}

cProfileManager& Profiles() {
    return *cProfileManager::Instance();
}

std::vector<WString> ProfileNames() {
    std::vector<WString> names;
    Profiles().ListProfiles(names);
    return names;
}

WString EntryText() {
    std::string text;
    if (g_editBox) g_editBox->GetEntryText(text);
    return Utf8ToWide(text);
}

}  // namespace

int FindWideString(const std::vector<WString>& strings, const WString& text) {
    for (size_t i = 0; i < strings.size(); ++i) {
        if (strings[i] == text) return int(i);
    }
    return -1;
}

cProfileMenu::cProfileMenu() : cModalWindow("Profile Menu", nullptr, false) {
    ApplySceneResource(*this, "profile_menu");
    GetAnimationController().SetAnimationLoop("working", true);
    if (cSceneObject* users = FindChild("window_users")) {
        users->FindNumberedChildren(m_items, "user_text_", 0);
    }
    for (cSceneObject* item : m_items) {
        item->SetEvent("on_click", MakeDelegate(this, &cProfileMenu::OnItemClicked));
    }
    ConnectEvent("window_users/create", "on_click", MakeDelegate(this, &cProfileMenu::OnCreate));
    ConnectEvent("window_users/rename", "on_click", MakeDelegate(this, &cProfileMenu::OnRename));
    ConnectEvent("window_users/delete", "on_click", MakeDelegate(this, &cProfileMenu::OnDelete));
    ConnectEvent("window_users/ok", "on_click", MakeDelegate(this, &cProfileMenu::OnOkClicked));
    QueueAttachToRoot(this);
}

void cProfileMenu::Show() {
    cModalWindow::Show();
    RefreshList();
}

// With five items and three names, items 3 and 4 are blanked and creating is allowed; with five
// names every item is filled and the create button is disabled, as a sixth profile would have no
// item to show it.
void cProfileMenu::RefreshList() {
    const std::vector<WString> names = ProfileNames();
    const WString current = CurrentProfileName();
    size_t i = 0;
    for (; i < names.size() && i < m_items.size(); ++i) {
        m_items[i]->SetProperty("text", WideToUtf8(names[i]));
        if (names[i] == current) m_items[i]->SetProperty("checked", "true");
    }
    for (; i < m_items.size(); ++i) m_items[i]->SetProperty("text", "");
    if (cSceneObject* create = FindChildByPath("window_users/create")) {
        create->SetEnabled(names.size() < m_items.size());
    }
}

void cProfileMenu::OnItemClicked(cSceneObject* item) {
    const std::vector<WString> names = ProfileNames();
    // An item that is not in the list gives m_items.size(), which the range check below turns
    // away; an index past the names is a click on a blank item.
    const size_t i = size_t(std::find(m_items.begin(), m_items.end(), item) - m_items.begin());
    if (i < m_items.size() && i < names.size()) Profiles().SelectProfile(names[i]);
    // Also after a click on an empty item, which has marked itself: the mark goes back to
    // the current profile.
    RefreshList();
}

void cProfileMenu::OnOkClicked(cSceneObject*) {
    Hide();
}

void cProfileMenu::AskName(const std::string& initialText) {
    ShowEditBox(Text("enter_title"), Text("enter_your_name"), initialText,
                MakeDelegate(this, &cProfileMenu::OnCreate),
                MakeDelegate(this, &cProfileMenu::OnNameCancelled), {});
}

void cProfileMenu::AskRename(const std::string& initialText) {
    // Titled for what it does: a box titled like the new player's would offer a new player.
    ShowEditBox(Text("rename_title"), Text("enter_your_name"), initialText,
                MakeDelegate(this, &cProfileMenu::OnRename), {}, {});
}

void cProfileMenu::ShowNameConflict(EventDelegate onOk) {
    ShowOkBox(Text("name_conflict_title"), Text("name_conflict_text"), onOk);
}

void cProfileMenu::OnCreate(cSceneObject* sender) {
    if (sender) {
        AskName("");
        return;
    }
    const WString name = EntryText();
    if (Profiles().CreateProfile(name)) {
        Profiles().SelectProfile(name);
        RefreshList();
    } else {
        ShowNameConflict(MakeDelegate(this, &cProfileMenu::AskNameAgain));
    }
}

void cProfileMenu::AskNameAgain(cSceneObject*) {
    // The edit box still holds the text typed last, so the player corrects it instead of typing it
    // all again.
    AskName(WideToUtf8(EntryText()));
}

void cProfileMenu::OnNameCancelled(cSceneObject*) {
    // With a profile to fall back on, cancelling needs nothing more. With none, the player is
    // asked to choose between leaving the game and going back to the name box.
    if (!ProfileNames().empty()) return;
    ShowYesNoBox(Text("exit_title"), Text("quit_game"), MakeDelegate(&cProfileMenu::RequestQuit),
                 MakeDelegate(this, &cProfileMenu::AskNameAgain));
}

void cProfileMenu::RequestQuit(cSceneObject*) {
    cWin32Application::Instance()->RequestQuit();
}

void cProfileMenu::OnRename(cSceneObject* sender) {
    const WString current = CurrentProfileName();
    if (sender) {
        AskRename(WideToUtf8(current));
        return;
    }
    const WString name = EntryText();
    // An unchanged name is done already; it is not put to the manager as a rename.
    if (name == current) return;
    if (Profiles().RenameProfile(current, name)) {
        Profiles().SelectProfile(name);
        RefreshList();
    } else {
        ShowNameConflict(MakeDelegate(this, &cProfileMenu::AskRenameAgain));
    }
}

void cProfileMenu::AskRenameAgain(cSceneObject*) {
    AskRename(WideToUtf8(EntryText()));
}

void cProfileMenu::OnDelete(cSceneObject* sender) {
    if (sender) {
        ShowYesNoBox(Text("delete_profile_title"),
                     Text("delete_profile_text_0") + CurrentProfileName() +
                         Text("delete_profile_text_1"),
                     MakeDelegate(this, &cProfileMenu::OnDelete), {});
        return;
    }
    DeleteCurrent();
    RefreshList();
}

void cProfileMenu::DeleteCurrent() {
    std::vector<WString> names = ProfileNames();
    const int i = FindWideString(names, CurrentProfileName());
    // Without a listed current profile there is nothing the player asked to delete.
    if (i < 0) return;
    Profiles().DeleteProfile(names[size_t(i)]);
    names = ProfileNames();
    if (names.empty()) {
        // A non-null argument is needed here: it makes OnCreate ask for a name, where null would
        // read the edit box and create at once.
        OnCreate(this);
        return;
    }
    // The entry that moved into the gap is selected, or else the new last one. Of A, B and C,
    // deleting B (index 1) leaves A and C and selects C; deleting C (index 2) leaves A and B, so
    // index 2 is out of range and B is selected.
    Profiles().SelectProfile(size_t(i) < names.size() ? names[size_t(i)] : names.back());
}
