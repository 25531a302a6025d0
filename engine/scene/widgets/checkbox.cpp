/*
 * A click and SetChecked take the same three steps: store the flag, refresh the look, raise the
 * event, so a handler already finds the new state. The look is worked out in UpdateLook from the
 * flag, the enabled state and the pointer, so code that changes one of them has to call it.
 */
#include "scene/widgets/checkbox.h"

#include "scene/visuals/model_visual.h"

namespace {

// An offset in fractions of the texture: a column is 0.25 and a row 0.5, so {0.5, 0.0} is the
// third cell of the first row.
struct Cell {
    float u;
    float v;
};

// By look: disabled, pressed, hover, normal.
constexpr Cell kUnchecked[] = {{0.5f, 0.5f}, {0.5f, 0.0f}, {0.25f, 0.0f}, {0.0f, 0.0f}};
constexpr Cell kChecked[] = {{0.75f, 0.5f}, {0.25f, 0.5f}, {0.0f, 0.5f}, {0.75f, 0.0f}};

}  // namespace

cCheckbox::cCheckbox(const std::string& name, cSceneObject* parent)
    : cSceneObject(name, parent), m_click(GetEventEntry("on_click")) {
    SetVisual(std::make_unique<cModelVisual>(this));
    GetProperties().GetMap().BindBoolWithDelegates(
        "checked", MakeDelegate(this, &cCheckbox::GetCheckedProperty),
        MakeDelegate(this, &cCheckbox::SetCheckedProperty));
}

void cCheckbox::SetChecked(bool checked) {
    if (checked == m_checked) return;
    m_checked = checked;
    UpdateLook();
    widget_input::Raise(this, m_click);
}

bool cCheckbox::ProcessInput() {
    // Leaving clears the press inside TrackHover, so a release outside toggles nothing.
    if (m_pointer.TrackHover(*this) && !m_pointer.pressed) UpdateLook();
    if (m_pointer.hover && widget_input::LeftPressed()) {
        m_pointer.pressed = true;
        UpdateLook();
        return false;
    }
    if (widget_input::LeftReleased()) {
        const bool toggle = m_pointer.pressed;
        m_pointer.pressed = false;
        if (toggle) {
            m_checked = !m_checked;
            UpdateLook();
            widget_input::Raise(this, m_click);
        }
    }
    return false;
}

void cCheckbox::SetModel(const std::string& name) {
    cSceneObject::SetModel(name);
    UpdateLook();
}

void cCheckbox::UpdateLook() {
    cObjectVisual* visual = GetVisual();
    if (!visual) return;
    const Cell* cells = m_checked ? kChecked : kUnchecked;
    // The first match wins: a disabled box looks disabled even while hovered.
    const Cell& cell = !IsEnabled()        ? cells[0]
                       : m_pointer.pressed ? cells[1]
                       : m_pointer.hover   ? cells[2]
                                           : cells[3];
    visual->SetTextureOffset(cell.u, cell.v);
}
