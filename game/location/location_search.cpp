// The hidden-object search of a location: the panel shows an item list in place of the
// inventory, the search list names the groups to find, each click takes the front-most listed
// object under the cursor, which flies to its list line and fades out, and the search ends
// when enough groups are complete.
#include <algorithm>

#include "core/log.h"
#include "core/random.h"
#include "game/location/location_form.h"
#include "game/location/location_panel.h"
#include "game/panel/help_manager.h"
#include "game/progress/game_progress.h"
#include "game/progress/game_state.h"
#include "scene/object_visual.h"
#include "sound/sound_player.h"

namespace {

constexpr float kFirstHelpDelay = 9.0f;
constexpr float kHelpDelayAfterFind = 20.0f;
constexpr float kHelpDelayAfterHelp = 30.0f;
constexpr float kFlightLift = 100.0f;

cLocationPanel* Panel() {
    return Game().panel;
}

cSceneObject* PanelObject() {
    return Panel() ? Panel()->GetPanelObject() : nullptr;
}

IspyGroup* FindGroup(std::vector<IspyGroup>& groups, const WString& text) {
    const auto found = std::find_if(groups.begin(), groups.end(),
                                    [&](const IspyGroup& group) { return group.text == text; });
    return found == groups.end() ? nullptr : &*found;
}

// The page's objects that stand for hidden objects of the location: neither its text lines
// nor its decor.
bool IsListPicture(cSceneObject* object) {
    return object->GetName().find("text_items_") == std::string::npos &&
           object->GetProperty("background") != "true";
}

}  // namespace

void cLocationForm::AddToGroups(std::vector<IspyGroup>& groups, cSceneObject* object,
                                const WString& text) {
    IspyGroup* group = FindGroup(groups, text);
    if (!group) {
        groups.push_back({text, {object}});
        return;
    }
    if (std::find(group->objects.begin(), group->objects.end(), object) == group->objects.end()) {
        group->objects.push_back(object);
    }
}

void cLocationForm::SetIspyMode(const std::string& listName, bool on, bool instant) {
    cLocationForm* location = Game().currentLocation;
    if (location) location->m_flyStart.clear();
    if (on == Game().ispyMode) return;
    if (location) {
        location->m_foundCount = 0;
        location->m_ispyHelpTimer = kFirstHelpDelay;
    }
    Game().ispyMode = on;
    cSceneObject* panel = PanelObject();
    if (on) {
        cGameProgress* progress = cGameProgress::GetCurrent();
        if (progress) progress->ispyListName = listName;
        cSceneObject* page = Panel() ? Panel()->ShowList(listName) : nullptr;
        if (!listName.empty() && location) {
            location->m_neededCount = 0;
            if (!page) {
                LOG_WARNING("The game panel has no item list '%s'", listName.c_str());
            } else {
                location->CountListPictures(*page);
            }
        }
        if (panel) {
            panel->GetMotionController().PlayMotion(instant ? "ispy_close" : "ispy_open");
            if (instant) panel->GetMotionController().StopMotion();
        }
        if (Panel()) Panel()->SetTooltip(WString());
        return;
    }
    if (!panel) return;
    if (!instant && panel->IsVisible()) {
        panel->GetMotionController().PlayMotion("ispy_close");
        return;
    }
    panel->GetMotionController().PlayMotion("ispy_open");
    panel->Update(0.0f);
    panel->GetMotionController().StopMotion();
}

void cLocationForm::CountListPictures(cSceneObject& page) {
    const std::vector<cSceneObject*> pictures = page.GetChildren().GetList();
    for (cSceneObject* picture : pictures) {
        if (!IsListPicture(picture)) continue;
        cSceneObject* object = FindChild(picture->GetName());
        if (!object) {
            LOG_WARNING("Location '%s' has no object '%s' of its item list", GetName().c_str(),
                        picture->GetName().c_str());
            continue;
        }
        if (!object->IsVisible()) continue;
        picture->SetVisible(false);
        ++m_neededCount;
        AddIspyGroup(picture->GetName());
    }
}

void cLocationForm::AddIspyGroup(const std::string& name) {
    cSceneObject* object = FindChild(name);
    if (!object) {
        LOG_WARNING("Location '%s' error. Object '%s' not found", GetName().c_str(), name.c_str());
        return;
    }
    if (!object->IsVisible()) return;
    const WString text = GetObjectText(name);
    AddToGroups(m_searchList, object, text);
    if (Panel()) Panel()->AddListItem(name, text);
}

void cLocationForm::PickIspyGroups(int count) {
    cLocationForm* location = Game().currentLocation;
    if (!location) return;
    std::vector<IspyGroup> candidates;
    for (const IspyGroup& group : location->m_catalogue) {
        if (FindGroup(location->m_searchList, group.text)) continue;
        if (group.objects.empty() || !group.objects.front()->IsVisible()) continue;
        candidates.push_back(group);
    }
    for (int i = 0; i < count && !candidates.empty(); ++i) {
        const size_t chosen = size_t(Rand()) % candidates.size();
        const IspyGroup& group = candidates[chosen];
        location->m_searchList.push_back(group);
        for (cSceneObject* object : group.objects) {
            object->SetEnabled(true);
            if (Panel()) Panel()->AddListItem(object->GetName(), group.text);
        }
        candidates.erase(candidates.begin() + std::ptrdiff_t(chosen));
    }
}

void cLocationForm::StartIspySearch() {
    cLocationForm* location = Game().currentLocation;
    if (Game().searchStarted || !location || location->m_searchList.empty()) return;
    Game().searchStarted = true;
    location->m_foundCount = 0;
    cGameProgress* progress = cGameProgress::GetCurrent();
    if (!progress || progress->firstIspyHelpShown || !location->m_ispyHelpEnabled) return;
    cSceneObject* signpost = location->FindChild("indian");
    if (!g_helpManager || !signpost) return;
    g_helpManager->ShowHelp("rt", "", signpost, nullptr);
    progress->firstIspyHelpShown = true;
}

void cLocationForm::PickIspyObject() {
    if (Panel()) Panel()->SetTooltip(WString());
    if (!m_pressed) return;
    cSceneObject* panel = PanelObject();
    if (panel && panel->GetMotionController().IsMotionPlaying("ispy_open")) return;
    if (m_neededCount != 0 && m_neededCount == m_foundCount) return;
    cSceneObject* taken = nullptr;
    IspyGroup* takenGroup = nullptr;
    float takenZ = 0.0f;
    for (IspyGroup& group : m_searchList) {
        for (cSceneObject* object : group.objects) {
            if (!object->IsEnabled() || std::string(object->GetTypeName()) == "light") continue;
            const float z = object->GetTransform().GetWorld().m[3][2];
            if (taken && z >= takenZ) continue;
            Ray ray;
            if (object->GetLocalPickRay(ray) && object->HitTestVisual(ray)) {
                taken = object;
                takenGroup = &group;
                takenZ = z;
            }
        }
    }
    if (!taken) return;
    if (g_helpManager && g_helpManager->IsRedispatching()) m_pickedHandedPress = true;
    m_ispyHelpTimer = kHelpDelayAfterFind;
    if (m_foundSound) cSoundPlayer::Instance()->Play(m_foundSound, false);
    taken->SetEnabled(false);
    if (Panel()) {
        Matrix start = taken->GetTransform().GetWorld();
        start.m[3][2] -= kFlightLift;
        Panel()->FlyToList(taken->GetName(), start, taken->GetVisual());
    }
    takenGroup->objects.remove(taken);
    StartFade(taken, 0);
    if (takenGroup->objects.empty()) {
        m_searchList.erase(m_searchList.begin() + (takenGroup - m_searchList.data()));
        ++m_foundCount;
    }
}

// A long search without a find points the player at the panel's hint.
void cLocationForm::UpdateIspyHelp(float dt) {
    if (!Game().searchStarted || !m_ispyHelpEnabled || !g_helpManager ||
        g_helpManager->IsActive()) {
        return;
    }
    m_ispyHelpTimer -= dt;
    if (m_ispyHelpTimer >= 0.0f) return;
    cSceneObject* hint = PanelObject() ? PanelObject()->FindChild("help_hint") : nullptr;
    if (hint) g_helpManager->ShowHelp("rt", "", hint, nullptr);
    m_ispyHelpTimer = kHelpDelayAfterHelp;
}

void cLocationForm::UpdateIspyEnd() {
    if (!Game().searchStarted || m_foundCount == 0) return;
    if (m_foundCount != m_neededCount && !m_searchList.empty()) return;
    if (Panel() && !Panel()->IsListIdle()) return;
    EndIspySearch();
}

void cLocationForm::EndIspySearch() {
    if (Panel()) Panel()->ClearList();
    m_searchList.clear();
    Game().searchStarted = false;
}
