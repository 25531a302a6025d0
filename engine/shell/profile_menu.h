// The window in which the player picks, creates, renames and deletes player profiles. Its name
// items list the profiles in the manager's sorted order and limit how many there may be; the
// shared boxes ask for names, report a name that is taken and confirm a deletion. The handlers
// that a box calls back serve as button handlers too: a non-null sender asks, a null argument
// (the box's confirmation) acts.
#pragma once

#include <string>
#include <vector>

#include "core/types.h"
#include "scene/modal_window.h"

class cProfileMenu : public cModalWindow {
public:
    // Built on the builder thread, hidden; the next update puts it below the scene root.
    cProfileMenu();

    void Show() override;
    void RefreshList();

    void OnItemClicked(cSceneObject* item);
    void OnCreate(cSceneObject* sender);
    void OnRename(cSceneObject* sender);
    void OnDelete(cSceneObject* sender);
    void AskNameAgain(cSceneObject* sender);
    void AskRenameAgain(cSceneObject* sender);
    void OnNameCancelled(cSceneObject* sender);
    static void RequestQuit(cSceneObject* sender);

    const std::vector<cSceneObject*>& GetItems() const { return m_items; }

private:
    void OnOkClicked(cSceneObject* sender);
    void AskName(const std::string& initialText);
    void AskRename(const std::string& initialText);
    void ShowNameConflict(EventDelegate onOk);
    void DeleteCurrent();

    std::vector<cSceneObject*> m_items;
};

// The index of the first entry equal to text, -1 when there is none.
int FindWideString(const std::vector<WString>& strings, const WString& text);
