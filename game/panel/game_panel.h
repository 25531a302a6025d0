// The panel over every location while the player plays: the hint button with its charge, the
// menu, map and objectives buttons, the objectives panel, the newest-objective line, the hint
// markers, the heroine's clothes, a tooltip near the cursor, the item lists of a
// hidden-object search with the flights into them, the item carried on the cursor and the
// in-game options window. The panel is the window, the location's view of it and the owner of
// its buttons, clothes and options window; each other job is a part it owns (the hint
// button, the objectives, the inventory, the tooltip, the item list and its pages), and its
// calls forward to them. Built once on the loading window's thread; everything else runs on
// the main thread.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/types.h"
#include "game/panel/effect_library.h"
#include "game/panel/hint_button.h"
#include "game/panel/item_list.h"
#include "game/panel/list_pages.h"
#include "game/panel/location_panel.h"
#include "game/panel/panel_aims.h"
#include "game/panel/panel_inventory.h"
#include "game/panel/panel_tooltip.h"
#include "game/progress/hint_charge.h"
#include "graphics/math/bounding_box.h"
#include "scene/window.h"

class cInventoryCell;
class cModelControllerBase;
class cOptionsMenu;
class cParticleSystem;

// What the panel asks of the rest of the game; an empty hook is a game without that part.
struct GamePanelHooks {
    // A dialogue runs: the panel's buttons and tooltip wait. Empty: the dialog manager tells.
    std::function<bool()> isDialogBusy;
    // Points at what the player could do next: the current location's hint.
    std::function<void()> giveHint;
    // Opens the diary map for browsing, and tells whether it is open.
    std::function<void()> openDiaryMap;
    std::function<bool()> isDiaryMapWorking;
    // Leaves the game for the main menu, saving it.
    std::function<void()> returnToMainMenu;
};

class cGamePanel : public cWindow, public cLocationPanel {
public:
    static constexpr float kChargeRate = cHintCharge::kRate;
    static constexpr float kAimsGuard = cPanelAims::kGuard;
    static constexpr int kTooltipFont = cPanelTooltip::kFont;
    static constexpr int kAimLines = cPanelAims::kLines;

    // Below the page's "rt/target" (or without a parent when there is none).
    explicit cGamePanel(cSceneObject* page);
    ~cGamePanel() override;

    // The panel Game().panel publishes, for the callers that need more of it than a location
    // does; null before it is built, once it is gone and while a stand-in is published.
    static cGamePanel* GetInstance();

    void SetHooks(GamePanelHooks hooks) { m_hooks = std::move(hooks); }

    bool ProcessInput() override;
    void Update(float dt) override;
    void Draw() override;
    void StoreState(int state) override;
    void Show() override;
    void Hide() override;

    // The hint.
    // Disabled while a puzzle is open, which also takes the hint's marks off the screen.
    void SetHintEnabled(bool enabled) override { m_hint->SetEnabled(enabled); }
    bool IsHintEnabled() const { return m_hint->IsEnabled(); }
    bool IsCursorOverHintButton() { return m_hint->IsCursorOver(); }
    void ShowHintAt(const Vec3& point, const std::string& itemName) override {
        m_hint->ShowAt(point, itemName);
    }

    // Objectives. The objective line keeps out of a puzzle and of the map: hidden while a
    // puzzle is open and while the map is in sight.
    void SetAimLineShown(bool shown) { m_aims->SetLineShown(shown); }
    void AddAim(const std::string& name, const WString& text, int arg) override {
        m_aims->Add(name, text, arg);
    }
    void SolveAim(const std::string& name) override { m_aims->Solve(name); }
    bool IsObjectivesShown() const { return m_aims->IsShown(); }

    // Effects of effects_desc, owned by the caller; null for an unknown name.
    std::unique_ptr<cParticleSystem> StartEffect(const std::string& name, const Vec3& position,
                                                 Matrix* placement = nullptr) const;
    void ShowClothes(const std::string& location) override;
    bool IsMenuOrMapOpen() const;
    const WString& GetTooltip() const { return m_tooltip.Get(); }
    using TooltipPlace = cPanelTooltip::Place;
    static TooltipPlace PlaceTooltip(const Vec3& cursor, const Vec3& textSize) {
        return cPanelTooltip::PlaceFor(cursor, textSize);
    }
    static BoundingBox CursorClearance(const Vec3& cursor) {
        return cPanelTooltip::CursorClearance(cursor);
    }

    // Item lists.
    void CreateListPage(const std::string& name) override { m_pages->CreateListPage(name); }
    void TakeOverListPages() override { m_pages->TakeOverPages(); }
    void RemoveListPage(const std::string& name) override { m_pages->RemoveListPage(name); }
    void GetIspyListPage(std::vector<cSceneObject*>& out) { m_pages->GetIspyListPage(out); }
    bool HasFlyingItems() const { return m_pages->HasFlyingItems(); }
    cItemList& GetItemList() { return m_itemList; }

    // The item on the cursor, as the inventory cells set it; null model for none.
    void SetCarriedItem(const std::string& name, cModelControllerBase* model) {
        m_inventory->SetCarriedItem(name, model);
    }

    // Inventory. Every change goes through the progress's inventory as well; an item kind
    // beyond the cells is counted there but shown nowhere.
    void AddItem(const Matrix& from, const std::string& name, int count, bool fly) override {
        m_inventory->AddItem(from, name, count, fly);
    }
    void RemoveItem(const std::string& name, int count) override {
        m_inventory->RemoveItem(name, count);
    }
    void ClearInventory() override;
    // Merges the cells holding the parameters' values; the first value names the result,
    // optionally "name#count".
    void CombineItems(const std::vector<std::pair<std::string, std::string>>& parameters) override {
        m_inventory->CombineItems(parameters);
    }
    void OnCellClick(cSceneObject* sender) { m_inventory->OnCellClick(sender); }
    void OnCellSelect(cSceneObject* sender) { m_inventory->OnCellSelect(sender); }
    void OnCellDrop(cSceneObject* sender) { m_inventory->OnCellDrop(sender); }
    // Index among the cells in use, -1 for none.
    int FindCellIndex(const cInventoryCell* cell) const { return m_inventory->FindCellIndex(cell); }
    bool IsAnyCellSliding() const { return m_inventory->IsAnyCellSliding(); }
    bool HasFlyingCopies() const { return m_inventory->HasFlyingCopies(); }
    const std::vector<cInventoryCell*>& GetCellsInUse() const {
        return m_inventory->GetCellsInUse();
    }
    cInventoryCell* FindCell(const std::string& itemName) const {
        return m_inventory->FindCell(itemName);
    }
    // The world position of slot k of the row.
    Vec3 SlotPosition(size_t slot) const { return m_inventory->SlotPosition(slot); }
    // Objects following the cursor; detaching puts one back where it was first attached,
    // and null detaches all, newest first.
    void AttachToCursor(cSceneObject* object) override { m_inventory->AttachToCursor(object); }
    void DetachFromCursor(cSceneObject* object) override { m_inventory->DetachFromCursor(object); }
    const std::vector<cSceneObject*>& GetCursorAttachments() const {
        return m_inventory->GetCursorAttachments();
    }

    // Handlers of the panel's controls.
    void OnMenuButton(cSceneObject* sender);
    void OnHintButton(cSceneObject* sender);
    void OnRoomButton(cSceneObject* sender);
    void OnAimsButton(cSceneObject* sender);
    void OnBackToMainMenu(cSceneObject* sender);

    cOptionsMenu* GetOptionsMenu() const { return m_options; }
    cSceneObject* GetHintButton() const { return m_hint->GetButton(); }
    cSceneObject* GetObjectivesPanel() const { return m_aims->GetPanel(); }
    float GetAimsGuard() const { return m_aims->GetGuard(); }

    // What a location sees of the panel.
    cSceneObject* GetPanelObject() override { return this; }
    void SetTooltip(const WString& text) override { m_tooltip.Set(text); }
    cSceneObject* ShowList(const std::string& name) override;
    void AddListItem(const std::string& name, const WString& text) override;
    void ClearItemList() override { m_itemList.Clear(); }
    bool IsListIdle() const override { return m_itemList.IsIdle(); }
    void FlyToList(const std::string& name, const Matrix& start, cObjectVisual* visual) override;
    void EndFlightsFrom(const cSceneObject& root) override { m_pages->EndFlightsFrom(root); }
    bool IsItemFlying() const override { return HasFlyingItems() || HasFlyingCopies(); }
    bool WasClickHandled() override { return m_panelClick; }
    bool IsCoveringLocation() const override;
    std::string GetCursorItemName() const override { return m_inventory->GetCursorItemName(); }
    bool HasItem(const std::string& name, int count) override {
        return m_inventory->HasItem(name, count);
    }
    void DropCarriedItem() override { m_inventory->DropCarriedItem(); }

private:
    cSceneObject* Find(const std::string& path);
    void BuildOptions();
    // A list page shows only in a search and while it sinks after one: a reset in the middle
    // of a search would otherwise leave it raised over the next game's panel.
    void HideListOutsideSearch();
    bool IsDialogBusy() const;
    // A cell takes a click or a hover unless a dialogue runs; the click is then the panel's.
    bool TakeCellClick();

    GamePanelHooks m_hooks;
    cOptionsMenu* m_options = nullptr;
    cEffectLibrary m_effects;
    cItemList m_itemList;
    std::unique_ptr<cListPages> m_pages;
    cPanelTooltip m_tooltip;
    std::unique_ptr<cPanelInventory> m_inventory;
    std::unique_ptr<cHintButton> m_hint;
    std::unique_ptr<cPanelAims> m_aims;
    cSceneObject* m_diary = nullptr;
    cSceneObject* m_clothes = nullptr;
    bool m_panelClick = false;
};
