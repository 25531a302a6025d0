/*
 * Runs a hidden-object search from catalogue to finished list. Objects are first gathered by
 * display text; then either SwitchMode, reading a panel page, or AddGroup and PickGroups fill the
 * search list, and Start opens the search. Pick removes objects from that list, while UpdateHelp
 * and UpdateEnd are the timed side, the latter ending the search through End. Whether a search
 * runs and whether the list mode is on live in the shared Game() state, not in the object, so the
 * found and needed counts have to be kept in step with them.
 */
#include "game/location/location_search.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "core/log.h"
#include "game/location/location_access.h"
#include "game/location/location_context.h"
#include "game/location/location_objects.h"
#include "game/location/random_range.h"
#include "game/panel/help_manager.h"
#include "game/progress/game_progress.h"
#include "game/progress/game_state.h"
#include "scene/object_visual.h"
#include "sound/sound_player.h"

using location_access::ClearTooltip;
using location_access::Panel;
using location_access::PanelObject;

namespace {

// Waits before UpdateHelp points at the hint, in the unit of its dt: from a mode switch, from the
// latest find and from the latest help.
constexpr float kFirstHelpDelay = 9.0f;
constexpr float kHelpDelayAfterFind = 20.0f;
constexpr float kHelpDelayAfterHelp = 30.0f;
constexpr float kFlightLift = 100.0f;
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

IspyGroup* FindGroup(std::vector<IspyGroup>& groups, const WString& text) {
    const auto found = std::find_if(groups.begin(), groups.end(),
                                    [&](const IspyGroup& group) { return group.text == text; });
    return found == groups.end() ? nullptr : &*found;
}

// The text is the group's key, and an object already in its group is not added twice, so repeated
// calls leave a group unchanged.
void AddToGroups(std::vector<IspyGroup>& groups, cSceneObject* object, const WString& text) {
    IspyGroup* group = FindGroup(groups, text);
    if (!group) {
        groups.push_back({text, {object}});
        return;
    }
    if (std::find(group->objects.begin(), group->objects.end(), object) == group->objects.end()) {
        group->objects.push_back(object);
    }
}

// The page's objects that stand for hidden objects of the location: neither its text lines
// nor its decor.
bool IsListPicture(cSceneObject* object) {
    return object->GetName().find("text_items_") == std::string::npos &&
           object->GetProperty("background") != "true";
}

}  // namespace

cLocationSearch::cLocationSearch(cLocationContext& location, const cLocationObjects& objects)
    : m_location(location), m_objects(objects) {
    m_foundSound.Load("i_spy");
}

void cLocationSearch::SwitchMode(cLocationSearch* current, const std::string& listName, bool on,
                                 bool instant) {
    // A repeated switch to the same mode must leave the counts, the help timer and the panel's
    // motion alone.
    if (on == Game().ispyMode) return;
    if (current) {
        current->m_foundCount = 0;
        current->m_helpTimer = kFirstHelpDelay;
    }
    Game().ispyMode = on;
    cSceneObject* panel = PanelObject();
    if (on) {
        cGameProgress* progress = cGameProgress::GetCurrent();
        if (progress) progress->ispyListName = listName;
        cSceneObject* page = Panel() ? Panel()->ShowList(listName) : nullptr;
        if (!listName.empty() && current) {
            // The needed count is rebuilt only for a named list; with an empty name it keeps the
            // value given by SetNeeded or RestoreCounts.
            current->m_neededCount = 0;
            if (!page) {
                LOG_WARNING("The game panel has no item list '%s'", listName.c_str());
            } else {
                current->CountListPictures(*page);
            }
        }
        if (panel) {
            // The instant switch uses the opposite motion and stops it at once, instead of letting
            // the opening one run; switching off below mirrors this.
            panel->GetMotionController().PlayMotion(instant ? "ispy_close" : "ispy_open");
            if (instant) panel->GetMotionController().StopMotion();
        }
        ClearTooltip();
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

void cLocationSearch::AddToCatalogue(cSceneObject* object, const WString& text) {
    AddToGroups(m_catalogue, object, text);
}

void cLocationSearch::ResetCatalogue() {
    for (IspyGroup& group : m_catalogue) {
        for (cSceneObject* object : group.objects) {
            object->SetEnabled(false);
            object->SetVisible(true);
            object->SetColor(kWhite);
        }
    }
}

void cLocationSearch::CountListPictures(cSceneObject& page) {
    // This vector is a copy, so the walk is not disturbed if adding list lines through AddGroup
    // changes the page's children.
    const std::vector<cSceneObject*> pictures = page.GetChildren().GetList();
    for (cSceneObject* picture : pictures) {
        if (!IsListPicture(picture)) continue;
        cSceneObject* object = m_location.GetLocationObject().FindChild(picture->GetName());
        if (!object) {
            LOG_WARNING("Location '%s' has no object '%s' of its item list",
                        m_location.GetLocationName().c_str(), picture->GetName().c_str());
            continue;
        }
        // An object no longer visible is neither counted nor listed, and its picture on the page
        // is left as it is.
        if (!object->IsVisible()) continue;
        picture->SetVisible(false);
        // Counts pictures, not groups: three pictures of which two share a text make the needed
        // count 3 but only two groups. UpdateEnd then finishes on the empty list.
        ++m_neededCount;
        AddGroup(picture->GetName());
    }
}

// Joins an already listed group when the text matches. The object's enabled flag is not touched
// here, unlike in PickGroups, and Pick passes over disabled objects.
void cLocationSearch::AddGroup(const std::string& name) {
    cSceneObject* object = m_location.GetLocationObject().FindChild(name);
    if (!object) {
        LOG_WARNING("Location '%s' error. Object '%s' not found",
                    m_location.GetLocationName().c_str(), name.c_str());
        return;
    }
    if (!object->IsVisible()) return;
    const WString text = m_objects.GetText(name);
    AddToGroups(m_searchList, object, text);
    if (Panel()) Panel()->AddListItem(name, text);
}

// Draws without repetition and stops early when candidates run out: a count of 5 with three
// candidates lists three groups. The needed count is not changed.
void cLocationSearch::PickGroups(int count) {
    std::vector<IspyGroup> candidates;
    for (const IspyGroup& group : m_catalogue) {
        if (FindGroup(m_searchList, group.text)) continue;
        // Only the first object's visibility decides for the whole group.
        if (group.objects.empty() || !group.objects.front()->IsVisible()) continue;
        // Candidates are copies, so objects that Pick later removes from the search list stay in
        // the catalogue for ResetCatalogue.
        candidates.push_back(group);
    }
    for (int i = 0; i < count && !candidates.empty(); ++i) {
        // The index needs RandomRange to leave out its upper bound: with three candidates it must
        // give 0, 1 or 2.
        const size_t chosen = size_t(RandomRange(0, int(candidates.size())));
        const IspyGroup& group = candidates[chosen];
        m_searchList.push_back(group);
        for (cSceneObject* object : group.objects) {
            object->SetEnabled(true);
            if (Panel()) Panel()->AddListItem(object->GetName(), group.text);
        }
        // Erased last because group refers into candidates; the erase also keeps the same group
        // from being drawn again.
        candidates.erase(candidates.begin() + std::ptrdiff_t(chosen));
    }
}

void cLocationSearch::Start() {
    if (Game().searchStarted || m_searchList.empty()) return;
    Game().searchStarted = true;
    m_foundCount = 0;
    cGameProgress* progress = cGameProgress::GetCurrent();
    // The help timer is not set here; it runs on from the value SwitchMode gave it.
    if (!progress || progress->firstIspyHelpShown || !m_helpEnabled) return;
    cSceneObject* anchor = m_location.GetLocationObject().FindChild("indian");
    if (!g_helpManager || !anchor) return;
    // The tip's line must not hide the things it asks the player to find.
    std::vector<const cSceneObject*> sought;
    for (const IspyGroup& group : m_searchList) {
        sought.insert(sought.end(), group.objects.begin(), group.objects.end());
    }
    g_helpManager->ShowHelp("rt", "", anchor, nullptr, sought);
    // Marked only after the help was really requested, so a missing anchor or help manager leaves
    // the tip for a later search.
    progress->firstIspyHelpShown = true;
}

bool cLocationSearch::Pick(bool pressed) {
    ClearTooltip();
    if (!pressed) return false;
    cSceneObject* panel = PanelObject();
    if (panel && panel->GetMotionController().IsMotionPlaying("ispy_open")) return false;
    // Once the needed number is reached, further presses take nothing while the list lines settle.
    // A needed count of 0 sets no such limit.
    if (m_neededCount != 0 && m_neededCount == m_foundCount) return false;
    cSceneObject* taken = nullptr;
    IspyGroup* takenGroup = nullptr;
    float takenZ = 0.0f;
    for (IspyGroup& group : m_searchList) {
        for (cSceneObject* object : group.objects) {
            if (!object->IsEnabled() || std::string(object->GetTypeName()) == "light") continue;
            const float z = object->GetTransform().GetWorld().m[3][2];
            // Smaller z is nearer the viewer. Testing depth first spares the ray test for objects
            // behind the best hit so far, and at equal depth the earlier listed object wins.
            if (taken && z >= takenZ) continue;
            Ray ray;
            if (object->GetLocalPickRay(ray) && object->HitTestVisual(ray)) {
                taken = object;
                takenGroup = &group;
                takenZ = z;
            }
        }
    }
    if (!taken) return false;
    if (g_helpManager && g_helpManager->IsRedispatching()) m_pickedHandedPress = true;
    m_helpTimer = kHelpDelayAfterFind;
    if (m_foundSound) cSoundPlayer::Instance()->Play(m_foundSound, false);
    taken->SetEnabled(false);
    if (Panel()) {
        Matrix start = taken->GetTransform().GetWorld();
        // Starts the flight nearer the viewer: an object at z 30 starts at -70. Only the copied
        // matrix changes, not the object's place.
        start.m[3][2] -= kFlightLift;
        Panel()->FlyToList(taken->GetName(), start, taken->GetVisual());
    }
    takenGroup->objects.remove(taken);
    m_location.StartFade(taken, 0);
    // A text shared by several objects counts as one find, and only when the last of them is
    // taken.
    if (takenGroup->objects.empty()) {
        // The pointer's distance from the vector's start is the group's index, so the third group
        // gives 2. The erase invalidates takenGroup, which must not be used after it.
        m_searchList.erase(m_searchList.begin() + (takenGroup - m_searchList.data()));
        ++m_foundCount;
    }
    return true;
}

// A long search without a find points the player at the panel's hint.
void cLocationSearch::UpdateHelp(float dt) {
    if (!Game().searchStarted || !m_helpEnabled || !g_helpManager || g_helpManager->IsActive()) {
        return;
    }
    // Time passes only while a search runs and no help is showing, so the wait after a help begins
    // when that help has gone.
    m_helpTimer -= dt;
    if (m_helpTimer >= 0.0f) return;
    cSceneObject* hint = PanelObject() ? PanelObject()->FindChild("help_hint") : nullptr;
    if (hint) g_helpManager->ShowHelp("rt", "", hint, nullptr);
    m_helpTimer = kHelpDelayAfterHelp;
}

void cLocationSearch::UpdateEnd() {
    if (!Game().searchStarted || m_foundCount == 0) return;
    // Either condition is enough: with 3 needed of 5 listed groups the third completed group ends
    // the search, and an emptied list ends it whatever the needed count.
    if (m_foundCount != m_neededCount && !m_searchList.empty()) return;
    // The search stays open until the panel's list is idle, because End clears the item list the
    // taken objects fly to.
    if (Panel() && !Panel()->IsListIdle()) return;
    End();
}

// Leaves both counts as they are; the next Start or SwitchMode resets the found count.
void cLocationSearch::End() {
    if (Panel()) Panel()->ClearItemList();
    m_searchList.clear();
    Game().searchStarted = false;
}

// Stores objects by name, one entry for each object still to find, so the grouping by text is not
// part of the saved data.
void cLocationSearch::Save(cGameProgress& progress) const {
    progress.foundCount = m_foundCount;
    progress.neededCount = m_neededCount;
    progress.remainingItems.clear();
    for (const IspyGroup& group : m_searchList) {
        for (const cSceneObject* object : group.objects) {
            progress.remainingItems.push_back(object->GetName());
        }
    }
}

// Restores the counts only, not the search list. A later Start that really opens a search sets the
// found count back to 0.
void cLocationSearch::RestoreCounts(const cGameProgress& progress) {
    m_foundCount = progress.foundCount;
    m_neededCount = progress.neededCount;
}
