// What a location needs of the game panel: the panel's own object (its "ispy_open" and
// "ispy_close" motions, visibility, hit test), the tooltip, the hint, the objectives, the
// item lists of the hidden-object search with the flight into them, and the few states that
// hold back a location's input. The game panel implements it and publishes itself in
// Game().panel, where the location's parts find it (location_access::Panel); a location
// without a panel skips all of this. Main thread only.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/types.h"
#include "graphics/math/matrix.h"

class cObjectVisual;
class cSceneObject;

class cLocationPanel {
public:
    virtual ~cLocationPanel() = default;

    virtual cSceneObject* GetPanelObject() = 0;
    virtual void SetTooltip(const WString& text) = 0;
    // The heroine's clothes worn at that location.
    virtual void ShowClothes(const std::string& location) = 0;

    // The hint: disabled while a puzzle is open; the markers point at point, and at the
    // inventory cell of the item when one is named.
    virtual void SetHintEnabled(bool enabled) = 0;
    virtual void ShowHintAt(const Vec3& point, const std::string& itemName) = 0;

    // Objectives, with the text they show.
    virtual void AddAim(const std::string& name, const WString& text, int arg) = 0;
    virtual void SolveAim(const std::string& name) = 0;

    // The item-list pages a script makes and removes; a restored search takes over the
    // pages still waiting for the panel's first frame.
    virtual void CreateListPage(const std::string& name) = 0;
    virtual void TakeOverListPages() = 0;
    virtual void RemoveListPage(const std::string& name) = 0;
    // The item-list page of that name, shown in place of the inventory; null when the panel
    // has no such page.
    virtual cSceneObject* ShowList(const std::string& name) = 0;
    virtual void AddListItem(const std::string& name, const WString& text) = 0;
    virtual void ClearItemList() = 0;
    // No line of the list still animates.
    virtual bool IsListIdle() const = 0;
    // Flies a found object, drawn by its visual from the world matrix start, to its list
    // line, which is then crossed out.
    virtual void FlyToList(const std::string& name, const Matrix& start, cObjectVisual* visual) = 0;
    // Ends the flights that started from objects of root's subtree, before it is reset or
    // deleted: a flight's effect rises from its object's model.
    virtual void EndFlightsFrom(const cSceneObject& root) = 0;

    // An item flies, or an inventory cell still plays its effect.
    virtual bool IsItemFlying() const = 0;
    // The panel keeps this frame's pointer to itself: the pointer is on the hint button or on
    // an inventory cell with items, or a cell or one of the menu, hint and back-to-menu
    // buttons took a click. The location then leaves the click and the hover alone.
    virtual bool WasClickHandled() = 0;
    // The in-game options window or the objectives panel is shown over the location.
    virtual bool IsCoveringLocation() const = 0;

    // Inventory as the scripts and the frame see it.
    virtual std::string GetCursorItemName() const = 0;
    virtual bool HasItem(const std::string& name, int count) = 0;
    // Ends the carrying of an item on the cursor, unless it began in this frame.
    virtual void DropCarriedItem() = 0;
    // The inventory row and the saved inventory together; with fly the item flies in from
    // the translation of from.
    virtual void AddItem(const Matrix& from, const std::string& name, int count, bool fly) = 0;
    virtual void RemoveItem(const std::string& name, int count) = 0;
    // Empties the row (and the item list), leaving the saved inventory alone.
    virtual void ClearInventory() = 0;
    // Merges the held items the values name into the one the first value names
    // ("name#count").
    virtual void CombineItems(const std::vector<std::pair<std::string, std::string>>& parts) = 0;
    // Objects that follow the cursor; null detaches all.
    virtual void AttachToCursor(cSceneObject* object) = 0;
    virtual void DetachFromCursor(cSceneObject* object) = 0;
};
