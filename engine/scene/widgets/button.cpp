/*
 * Turns pointer state into a look, a sound and a click event. ProcessInput tracks hover, then
 * press, then release, and UpdateLook maps the resulting state to a texture offset.
 */
#include "scene/widgets/button.h"

#include "scene/visuals/model_visual.h"

cButton::cButton(const std::string& name, cSceneObject* parent)
    : cSceneObject(name, parent), m_click(GetEventEntry("on_click")), m_clickSound("button_click") {
    SetVisual(std::make_unique<cModelVisual>(this));
    GetProperties().GetMap().BindStringWithDelegates("click_snd", {},
                                                     MakeDelegate(this, &cButton::SetClickSound));
}

void cButton::SetClickSound(std::string* name) {
    m_clickSound.Load(*name);
}

bool cButton::ProcessInput() {
    if (m_pointer.TrackHover(*this)) UpdateLook();
    if (m_pointer.hover && widget_input::LeftPressed()) {
        // The sound plays once per press, even if LeftPressed stays true over several frames.
        if (!m_pointer.pressed) widget_input::PlaySound(m_clickSound);
        m_pointer.pressed = true;
        m_pressStarted = true;
        UpdateLook();
        return false;
    }
    if (widget_input::LeftReleased()) {
        m_pointer.pressed = false;
        UpdateLook();
        // Taken before the flag is cleared, and raised last, so handlers find the button already
        // released.
        const bool click = m_pointer.hover && m_pressStarted;
        m_pressStarted = false;
        if (click) widget_input::Raise(this, m_click);
    }
    return false;
}

void cButton::SetModel(const std::string& name) {
    cSceneObject::SetModel(name);
    UpdateLook();
}

void cButton::UpdateLook() {
    cObjectVisual* visual = GetVisual();
    if (!visual) return;
    // The order sets the priority: disabled hides pressed, and pressed hides hover. A pressed
    // button therefore keeps its look when the cursor leaves it.
    if (!IsEnabled()) {
        visual->SetTextureOffset(0.5f, 0.5f);
    } else if (m_pointer.pressed) {
        visual->SetTextureOffset(0.0f, 0.5f);
    } else if (m_pointer.hover) {
        visual->SetTextureOffset(0.5f, 0.0f);
    } else {
        visual->SetTextureOffset(0.0f, 0.0f);
    }
}
