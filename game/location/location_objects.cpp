/*
 * Sorts the direct children of a location into hidden objects, clickable ones and decor, then
 * works on those lists to pick under the cursor, reset, capture and restore. Sort has to run once
 * before the rest: it appends to the lists without clearing them, and until then they are empty.
 * The lists hold plain pointers to objects of the scene, so they are usable only while those
 * children exist.
 */
#include "game/location/location_objects.h"

#include "core/text/text_manager.h"
#include "game/location/location_context.h"
#include "game/location/location_search.h"
#include "game/progress/game_progress.h"
#include "game/progress/object_state.h"
#include "scene/object_visual.h"
#include "scene/scene_object.h"

namespace {

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// The match is exact: "True", "yes" or an empty text count as false.
bool IsTrueText(const std::string& text) {
    return text == "1" || text == "true";
}

// Fills the record from the object and calls itself for its children, so the record tree has the
// shape and child order of the scene tree. Motion and animation names stay empty when nothing is
// playing.
void CaptureObject(cSceneObject& object, ObjectState& record) {
    record.name = object.GetName();
    record.enabled = object.IsEnabled() ? 1 : 0;
    record.visible = object.IsVisible() ? 1 : 0;
    cMotionController& motions = object.GetMotionController();
    record.motion = motions.IsAnyMotionPlaying() ? motions.GetCurrentMotionName() : std::string();
    const cObjectVisual* visual = object.GetVisual();
    record.animation = visual && visual->IsPlaying() ? visual->CurrentName() : std::string();
    record.children.clear();
    for (cSceneObject* child : object.GetChildren().GetList()) {
        // The record is added first and filled in place; the recursion grows only that record's
        // own list, so the reference stays valid.
        record.children.emplace_back();
        CaptureObject(*child, record.children.back());
    }
}

}  // namespace

void cLocationObjects::Sort(cLocationSearch& search) {
    cSceneObject& location = m_location.GetLocationObject();
    m_background = location.FindChildByProperty("background", "true");
    if (m_background) m_justClose = IsTrueText(m_background->GetProperty("just_close"));
    // The loop runs over a copy, so a change to the location's child list meanwhile cannot disturb
    // it.
    const std::vector<cSceneObject*> children = location.GetChildren().GetList();
    for (cSceneObject* child : children) {
        // Saved before its kind is looked at, so the progress covers hidden objects and decor too.
        m_saved.push_back(child);
        // This test comes first: a child marked both "ispy" and "ignore" is a hidden object.
        if (child->GetProperty("ispy") == "true") {
            search.AddToCatalogue(child, GetText(child->GetName()));
            child->SetEnabled(false);
            child->SetVisible(true);
        } else if (child->GetProperty("ignore") != "true") {
            m_clickable.push_back(child);
            if (child->GetProperty("tooltip") != "true") {
                child->SetEnabled(false);
                child->SetVisible(false);
            }
        }
    }
}

cSceneObject* cLocationObjects::Find(const std::string& path, cSceneObject* start) const {
    cSceneObject* object = start ? start : &m_location.GetLocationObject();
    size_t begin = 0;
    const size_t firstDot = path.find('.');
    // "parent" is special only with a dot after it; alone it is an ordinary child name. It also
    // overrides the start object.
    if (firstDot != std::string::npos && path.compare(0, firstDot, "parent") == 0) {
        object = m_location.GetLocationObject().GetParent();
        begin = firstDot + 1;
    }
    while (object) {
        const size_t dot = path.find('.', begin);
        const std::string segment =
            path.substr(begin, dot == std::string::npos ? dot : dot - begin);
        // For "parent.box.key" begin is 7, which gives "box", then 11, which gives "key", the last
        // segment. A segment that is not found makes the object null, which ends the loop and is
        // the result.
        object = object->FindChild(segment);
        if (dot == std::string::npos) break;
        begin = dot + 1;
    }
    return object;
}

WString cLocationObjects::GetText(const std::string& name) const {
    return cTextManager::Instance()->GetPhrase("default", m_location.GetLocationName(), name);
}

void cLocationObjects::ResetClickable() {
    for (cSceneObject* object : m_clickable) {
        const bool shown = object->GetProperty("tooltip") == "true";
        object->SetEnabled(shown);
        object->SetVisible(shown);
        // Full white with alpha 1 removes any tint or fade left on the object.
        object->SetColor(kWhite);
    }
}

cSceneObject* cLocationObjects::PickClickable() const {
    cSceneObject* taken = nullptr;
    float takenZ = 0.0f;
    for (cSceneObject* object : m_clickable) {
        if (!object->IsEnabled() || !object->IsVisible()) continue;
        const float z = object->GetTransform().GetWorld().m[3][2];
        // A smaller world z is nearer. The strict comparison lets the earlier object in the list
        // win a tie: of hits at z 5, 3 and 3 the second is taken. Objects that cannot win skip the
        // hit test.
        if (taken && z >= takenZ) continue;
        Ray ray;
        if (object->GetLocalPickRay(ray) && object->HitTestVisual(ray)) {
            taken = object;
            takenZ = z;
        }
    }
    return taken;
}

bool cLocationObjects::HasRecords(const cGameProgress& progress) const {
    return progress.HasObjectRecords(m_location.GetLocationName(), m_saved);
}

void cLocationObjects::ApplyRecords(cGameProgress& progress) {
    progress.RestoreObjects(m_location.GetLocationName(), m_saved);
}

void cLocationObjects::Capture(ObjectState& root) const {
    // The root only carries the list: its own name and flags keep their defaults, and anything
    // from an earlier capture is dropped.
    root = ObjectState();
    for (cSceneObject* child : m_saved) {
        root.children.emplace_back();
        CaptureObject(*child, root.children.back());
    }
}
