#include "scene/widgets/button.h"

#include "scene/visuals/model_visual.h"
#include "scene/widgets/widget_input.h"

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
    const bool hit = widget_input::PickRayHitsBox(*this);
    if (hit != m_hover) {
        m_hover = hit;
        if (!hit) m_pressed = false;
        UpdateLook();
    }
    if (m_hover && widget_input::LeftPressed()) {
        if (!m_pressed) widget_input::PlaySound(m_clickSound);
        m_pressed = true;
        m_pressStarted = true;
        UpdateLook();
        return false;
    }
    if (widget_input::LeftReleased()) {
        m_pressed = false;
        UpdateLook();
        const bool click = m_hover && m_pressStarted;
        m_pressStarted = false;
        if (click) widget_input::Raise(this, m_click);
    }
    return false;
}

void cButton::UpdateLook() {
    cObjectVisual* visual = GetVisual();
    if (!visual) return;
    if (!IsEnabled()) {
        visual->SetTextureOffset(0.5f, 0.5f);
    } else if (m_pressed) {
        visual->SetTextureOffset(0.0f, 0.5f);
    } else if (m_hover) {
        visual->SetTextureOffset(0.5f, 0.0f);
    } else {
        visual->SetTextureOffset(0.0f, 0.0f);
    }
}
