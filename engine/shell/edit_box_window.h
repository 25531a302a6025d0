// The shared text-entry box: a title, a prompt, an entry and the buttons "ok" and "cancel".
// OK (and Enter) are refused while the entry holds nothing but blanks; Escape cancels.
#pragma once

#include <string>

#include "shell/message_box.h"

class cEditBoxWindow : public cMessageBox {
public:
    cEditBoxWindow();
    bool ProcessInput() override;

    // Writing the entry makes it report a change, which re-judges the OK button.
    void SetEntryText(const std::string& text);
    // The entry's text without blanks at either end, as UTF-8.
    void GetEntryText(std::string& out);
    bool IsAcceptAllowed() const { return m_acceptAllowed; }

private:
    void OnEntryChanged(cSceneObject* entry);
    void OnEntryEnter(cSceneObject* entry);

    bool m_acceptAllowed = false;
};
