/*
 * Makes zoom locations on demand, keeps them for reuse and tracks the one that is open. Get
 * supplies the zoom that Open then shows and remembers; Close hides it in the ordinary way, while
 * HideOpenAtOnce switches its visibility off directly. A zoom can also hide itself, so
 * ForgetHidden has to be called for the remembered pointer to follow.
 */
#include "game/location/location_zooms.h"

#include "core/log.h"
#include "game/location/location_access.h"
#include "game/location/location_context.h"
#include "scene/cursor_manager.h"
#include "scene/scene_object.h"

cLocationContext* cLocationZooms::Get(const std::string& name) {
    for (cLocationContext* zoom : m_zooms) {
        if (zoom->GetLocationName() == name) return zoom;
    }
    // Walks from this location outwards through its owners. If "desk" is a zoom of "room", a
    // request for "room" or "desk" made in "desk" is refused with null.
    for (const cLocationContext* around = &m_location; around;
         around = around->GetOwnerLocation()) {
        if (around->GetLocationName() != name) continue;
        LOG_ERROR("Location '%s' error. Zoom '%s' is this location or one it lies in; not made",
                  m_location.GetLocationName().c_str(), name.c_str());
        return nullptr;
    }
    cLocationContext* zoom = m_location.MakeZoom(name);
    m_zooms.push_back(zoom);
    return zoom;
}

void cLocationZooms::Open(cSceneObject* zoom) {
    auto* location = dynamic_cast<cLocationContext*>(zoom);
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
    } else if (!m_location.IsCurrent()) {
        m_location.Hide();
    }
}

void cLocationZooms::ForgetHidden() {
    if (m_open && !m_open->GetLocationObject().IsVisible()) m_open = nullptr;
}

void cLocationZooms::HideOpenAtOnce() {
    if (!m_open) return;
    m_open->GetLocationObject().SetVisible(false);
    m_open = nullptr;
}
