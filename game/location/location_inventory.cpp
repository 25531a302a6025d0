/*
 * Passes items and cursor objects between the location's script, the panel and the player's
 * progress. New items go to the panel, with a flight when the script's fly-start name finds an
 * object; after a load, the saved lists are played back into the same panel calls. Cursor objects
 * are kept in two places, attached in the panel and listed by path in the progress, and adding and
 * removing have to build that path the same way to stay in step.
 */
#include "game/location/location_inventory.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/log.h"
#include "core/resources/resource_manager.h"
#include "game/location/location_access.h"
#include "game/location/location_context.h"
#include "game/location/location_script.h"
#include "game/progress/game_progress.h"
#include "game/progress/game_state.h"
#include "graphics/math/matrix.h"
#include "graphics/model/model_resource.h"

using location_access::Panel;

void cLocationInventory::Take(const std::string& name, int count) {
    cLocationPanel* panel = Panel();
    if (!panel) return;
    const std::string& flyStart = m_script.GetFlyStart();
    // An empty name, or one that finds no child, leaves this null; the item is then added without
    // a flight instead of being lost.
    cSceneObject* taken =
        flyStart.empty() ? nullptr : m_location.GetLocationObject().FindChild(flyStart);
    if (!taken) {
        panel->AddItem(kIdentityMatrix, name, count, false);
        return;
    }
    // The flight starts at the object's world position shifted by the centre of its local bounds:
    // position (100, 50, 0) with centre (8, 4, 0) gives (108, 54, 0).
    const Vec3 at =
        taken->GetTransform().GetWorld().Translation() + taken->GetLocalBounds().Center();
    Matrix from;
    MakeTranslationMatrix(from, at);
    panel->AddItem(from, name, count, true);
    panel->FlyToList(m_script.GetClicked(), kIdentityMatrix, nullptr);
}

void cLocationInventory::KeepModel(const std::string& item) {
    if (m_keptModels.count(item)) return;
    ModelHolder holder(item);
    // Moving the holder hands its hold to the map, where it lasts as long as the inventory. An
    // empty holder is dropped, so a later call for the same name tries again.
    if (holder.resource) m_keptModels.emplace(item, std::move(holder));
}

namespace {

// An item is the model of its name.
bool IsKnownItem(const std::string& name) {
    return cResourceManager::Instance()->Has<cModelResource>(name);
}

}  // namespace

void cLocationInventory::GiveBack() {
    cLocationPanel* panel = Panel();
    cGameProgress* progress = cGameProgress::GetCurrent();
    // Both are needed before anything is touched: clearing the saved row without a panel to refill
    // it would lose the items.
    if (!panel || !progress) return;
    // Adding counts each item into the progress again, so the row is rebuilt from a copy.
    const std::vector<InventoryEntry> saved = std::move(progress->inventory);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before items are
    // added again.
    progress->inventory.clear();
    for (const InventoryEntry& entry : saved) {
        if (IsKnownItem(entry.name)) {
            panel->AddItem(kIdentityMatrix, entry.name, entry.count, false);
        } else {
            // It would take a cell that shows nothing, and no script asks for it.
            LOG_WARNING(
                "The saved inventory holds '%s', an item the game's data does not have; "
                "it is left out",
                entry.name.c_str());
        }
    }
    // A path that finds no object is skipped here but stays in the list.
    for (const std::string& name : progress->cursorObjects) {
        if (cSceneObject* object = m_location.FindObject(name)) panel->AttachToCursor(object);
    }
}

// The object's dotted path below the current location, so that the saved list is found again
// from there, also for objects of a zoom location; an object elsewhere keeps the path it was
// named by.
std::string cLocationInventory::CursorPath(const cSceneObject& object,
                                           const std::string& named) const {
    const cSceneObject* top =
        Game().currentLocation ? Game().currentLocation : &m_location.GetLocationObject();
    std::string path = object.GetName();
    // Each parent's name is put in front until the top is met, whose own name is left out: "key"
    // inside "box" inside "zoom" grows from "key" to "box.key" to "zoom.box.key".
    for (const cSceneObject* up = object.GetParent(); up && up != top; up = up->GetParent()) {
        // An ancestor without a parent ends the tree, so the object does not lie below the top and
        // a path from there could not find it.
        if (!up->GetParent()) return named;
        path = up->GetName() + "." + path;
    }
    return path;
}

void cLocationInventory::AddToCursor(const std::string& name) {
    cSceneObject* object = m_location.FindObject(name);
    if (!object) {
        LOG_WARNING("Location '%s' has no object '%s' for the cursor",
                    m_location.GetLocationName().c_str(), name.c_str());
        return;
    }
    if (Panel()) Panel()->AttachToCursor(object);
    // The built path is stored, not the name passed in, so two ways of naming one object below the
    // top give one entry.
    const std::string path = CursorPath(*object, name);
    cGameProgress* progress = cGameProgress::GetCurrent();
    if (progress && std::find(progress->cursorObjects.begin(), progress->cursorObjects.end(),
                              path) == progress->cursorObjects.end()) {
        progress->cursorObjects.push_back(path);
    }
}

void cLocationInventory::RemoveFromCursor(const std::string& name) {
    cGameProgress* progress = cGameProgress::GetCurrent();
    if (name.empty()) {
        if (Panel()) Panel()->DetachFromCursor(nullptr);
        if (progress) progress->cursorObjects.clear();
        return;
    }
    cSceneObject* object = m_location.FindObject(name);
    if (object && Panel()) Panel()->DetachFromCursor(object);
    // An object that is gone can still be struck off by the name given. For one that is found, the
    // current location must be the same as when it was added, or the paths differ and nothing is
    // erased.
    if (progress) std::erase(progress->cursorObjects, object ? CursorPath(*object, name) : name);
}
