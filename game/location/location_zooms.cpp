#include "game/location/location_zooms.h"

#include "core/log.h"
#include "game/location/location_access.h"
#include "game/location/location_form.h"
#include "scene/cursor_manager.h"

cLocationForm* cLocationZooms::Get(const std::string& name) {
    for (cLocationForm* zoom : m_zooms) {
        if (zoom->GetName() == name) return zoom;
    }
    for (const cLocationForm* around = &m_form; around; around = around->GetOwnerLocation()) {
        if (around->GetName() != name) continue;
        LOG_ERROR("Location '%s' error. Zoom '%s' is this location or one it lies in; not made",
                  m_form.GetName().c_str(), name.c_str());
        return nullptr;
    }
    auto* zoom = new cLocationForm(name, &m_form);
    m_zooms.push_back(zoom);
    zoom->SetParent(&m_form, false);
    return zoom;
}

void cLocationZooms::Open(cSceneObject* zoom) {
    auto* location = dynamic_cast<cLocationForm*>(zoom);
    if (!location) return;
    location_access::ClearTooltip();
    cCursorManager::Instance()->SetCursor("cursor");
    m_open = location;
    location->Show();
}

void cLocationZooms::Close() {
    if (m_open) {
        m_open->Hide();
        m_open = nullptr;
    } else if (!m_form.IsCurrent()) {
        m_form.Hide();
    }
}

void cLocationZooms::ForgetHidden() {
    if (m_open && !m_open->IsVisible()) m_open = nullptr;
}

void cLocationZooms::HideOpenAtOnce() {
    if (!m_open) return;
    m_open->SetVisible(false);
    m_open = nullptr;
}
