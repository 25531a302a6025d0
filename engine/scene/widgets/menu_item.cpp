/*
 * Selecting is kept apart from the event: SetChecked updates the flag, the siblings and the child,
 * while ProcessInput alone raises the click. The child is known only from OnBuilt on, so a flag
 * set earlier is shown then.
 */
#include "scene/widgets/menu_item.h"

#include "scene/widgets/text_object.h"

cMenuItem::cMenuItem(const std::string& name, cSceneObject* parent)
    : cSceneObject(name, parent), m_click(GetEventEntry("on_click")) {
    GiveTextVisual(this, true);
    PropertyMap& map = GetProperties().GetMap();
    for (const char* property : {"checked", "menu_select"}) {
        map.BindBoolWithDelegates(property, MakeDelegate(this, &cMenuItem::GetCheckedProperty),
                                  MakeDelegate(this, &cMenuItem::SetCheckedProperty));
    }
}

void cMenuItem::OnBuilt() {
    m_selection = FindChild("selection");
    ShowSelection();
}

void cMenuItem::SetChecked(bool checked) {
    if (checked == m_checked) return;
    m_checked = checked;
    if (checked) {
        if (cSceneObject* parent = GetParent()) {
            for (cSceneObject* sibling : parent->GetChildren().GetList()) {
                // Written by name, so no type test is needed. In a sibling item it ends in
                // SetChecked(false), which skips this loop, so unchecking does not spread back.
                if (sibling != this) sibling->SetProperty("menu_select", "false");
            }
        }
    }
    ShowSelection();
}

void cMenuItem::ShowSelection() {
    if (!m_selection) return;
    if (m_checked && !m_selection->IsVisible()) m_selection->SetSkipDrawOnce(true);
    m_selection->SetVisible(m_checked);
}

bool cMenuItem::ProcessInput() {
    m_pointer.TrackHover(*this);
    if (m_pointer.hover && widget_input::LeftPressed()) {
        m_pointer.pressed = true;
        return false;
    }
    if (widget_input::LeftReleased()) {
        m_pointer.pressed = false;
        if (m_pointer.hover) {
            SetChecked(true);
            // Also raised for an item already checked, where SetChecked returns early.
            widget_input::Raise(this, m_click);
        }
    }
    return false;
}
