// A clickable text that stays selected: checking one item unchecks the menu items among its
// siblings. Its child "selection", when it has one, is shown while it is checked. "checked"
// and "menu_select" read and write the same flag and raise nothing; a click checks the item
// and raises "on_click" with it. It never consumes input.
#pragma once

#include "scene/scene_object.h"
#include "scene/widgets/widget_input.h"

class cMenuItem : public cSceneObject {
public:
    cMenuItem(const std::string& name, cSceneObject* parent);

    // Finds "selection" and shows it when the item was checked while it was being built.
    void OnBuilt() override;
    bool ProcessInput() override;
    const char* GetTypeName() const override { return "menu_item"; }

    bool IsChecked() const { return m_checked; }
    void SetChecked(bool checked);

private:
    void GetCheckedProperty(bool* out) { *out = m_checked; }
    void SetCheckedProperty(bool* value) { SetChecked(*value); }
    void ShowSelection();

    EventDelegate* m_click;
    cSceneObject* m_selection = nullptr;
    widget_input::Pointer m_pointer;
    bool m_checked = false;
};
