// A stand-in for the game panel that records what locations ask of it: tooltips, item-list
// lines, flights to the list. Item-list pages are objects a test adds by name; the panel
// object itself is optional (null: no panel on screen).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/panel/location_panel.h"

namespace game_testing {

class RecordingPanel : public cLocationPanel {
public:
    // Publishes itself as the game's panel; the destructor takes it back.
    RecordingPanel();
    ~RecordingPanel() override;

    cSceneObject* GetPanelObject() override { return panelObject; }
    void SetTooltip(const WString& text) override { tooltip = text; }
    void ShowClothes(const std::string&) override {}
    cSceneObject* ShowList(const std::string& name) override;
    void AddListItem(const std::string& name, const WString& text) override;
    void ClearItemList() override;
    bool IsListIdle() const override { return listIdle; }
    void FlyToList(const std::string& name, const Matrix& start, cObjectVisual* visual) override;
    void EndFlightsFrom(const cSceneObject& root) override { flightEnds.push_back(&root); }
    bool IsItemFlying() const override { return itemFlying; }
    bool WasClickHandled() override { return false; }
    bool IsCoveringLocation() const override { return covering; }
    std::string GetCursorItemName() const override { return cursorItem; }
    bool HasItem(const std::string& name, int count) override;
    void DropCarriedItem() override {}
    void AddItem(const Matrix& from, const std::string& name, int count, bool fly) override;
    void RemoveItem(const std::string& name, int count) override { items[name] -= count; }
    void ClearInventory() override { ++inventoryClears; }
    void CombineItems(const std::vector<std::pair<std::string, std::string>>&) override {}
    void SetHintEnabled(bool) override {}
    void ShowHintAt(const Vec3&, const std::string&) override {}
    void AddAim(const std::string&, const WString&, int) override {}
    void SolveAim(const std::string&) override {}
    void CreateListPage(const std::string&) override {}
    void TakeOverListPages() override {}
    void RemoveListPage(const std::string&) override {}
    void AttachToCursor(cSceneObject* object) override { attached.push_back(object); }
    void DetachFromCursor(cSceneObject* object) override;

    cSceneObject* panelObject = nullptr;
    std::map<std::string, cSceneObject*> pages;
    WString tooltip;
    std::string shownList;
    std::vector<std::string> listItems;  // "name=text" in UTF-8
    std::vector<std::string> flights;    // names, in order
    std::vector<const cSceneObject*> flightEnds;
    int listClears = 0;
    bool listIdle = true;
    bool itemFlying = false;
    bool covering = false;
    std::string cursorItem;
    std::map<std::string, int> items;
    // "name count fly(0/1) x y" of each AddItem, in order.
    std::vector<std::string> addedItems;
    int inventoryClears = 0;
    std::vector<cSceneObject*> attached;
};

}  // namespace game_testing
