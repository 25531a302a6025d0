#include "game/scenario/commands/sub_location.h"

#include "core/xml/xml_node.h"
#include "game/scenario/scenario_host.h"
#include "scene/scene_object.h"

void cSubLocation::ParseItem(const cXmlNode& item) {
    m_zoomName = GetAttribute(item, "name", "");
    if (m_zoomName.empty()) return;
    m_zoom = GetOwner().GetChildLocation(m_zoomName);
    if (!m_zoom) ReportScriptError(__FILE__, __LINE__, "cannot make zoom '" + m_zoomName + "'");
}

void cSubLocation::Start() {
    if (m_zoom) {
        // A zoom without objects has nothing to show.
        if (!m_zoom->GetChildren().GetList().empty()) GetOwner().OpenZoom(m_zoom);
    } else if (m_zoomName.empty()) {
        GetOwner().CloseZoom();
    }
}

int cSubLocation::GetStatus() { return m_zoom && m_zoom->IsVisible() ? kWait : kDone; }
