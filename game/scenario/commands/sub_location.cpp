/*
 * Looks the zoom up while its item is parsed, opens it in Start, and then lets GetStatus hold the
 * script for as long as the zoom is visible. The hint walk offers the same zoom as something to
 * open. The name and the pointer are read together, since a null pointer alone does not tell a
 * missing name from a zoom that could not be made.
 */
#include "game/scenario/commands/sub_location.h"

#include "core/xml/xml_node.h"
#include "game/scenario/hint_record.h"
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
        // Reached only without a name, so a named zoom that could not be made does not close one
        // that is open.
        GetOwner().CloseZoom();
    }
}

int cSubLocation::GetStatus() {
    // Polled on each step: once the zoom is hidden the command is done and its children can run.
    // With no zoom it is done at once.
    return m_zoom && m_zoom->IsVisible() ? kWait : kDone;
}

void cSubLocation::CollectHints(std::vector<HintRecord>& records, bool filtered) {
    if (m_zoom) {
        // A filtered walk offers the zoom without looking inside it.
        bool worthOpening = filtered;
        // The plain walk only suggests a zoom in which there is something to do.
        if (!filtered) {
            std::vector<HintRecord> inside;
            GetOwner().CollectZoomHints(m_zoom, inside);
            worthOpening = !inside.empty();
        }
        if (worthOpening) {
            records.push_back(
                HintContext().MakeRecord(HintRecord::kOpenZoom, m_zoomName, std::string()));
        }
    }
    // The children are walked even when the zoom was not worth offering.
    cScenarioCommand::CollectHints(records, filtered);
}
