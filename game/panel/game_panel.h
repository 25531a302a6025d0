// The panel over every location while the player plays: the hint button with its charge, the
// menu, map and objectives buttons, the objectives panel, the newest-objective line, the hint
// markers, the heroine's clothes, a tooltip near the cursor, the item lists of a
// hidden-object search with the flights into them, the item carried on the cursor and the
// in-game options window. Built once on the loading window's thread; everything else runs on
// the main thread.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/resources/resource_handle.h"
#include "core/types.h"
#include "game/location/effect_library.h"
#include "game/location/location_panel.h"
#include "game/panel/item_list.h"
#include "game/panel/list_pages.h"
#include "game/progress/hint_charge.h"
#include "graphics/math/bounding_box.h"
#include "graphics/text/text_layout.h"
#include "scene/window.h"
#include "sound/sound_resource.h"

class cGameProgress;
class cInventoryCell;
class cModelController;
class cModelControllerBase;
class cOptionsMenu;
class cParticleSystem;

// What the panel asks of the rest of the game; an empty hook is a game without that part.
struct GamePanelHooks {
    // A dialogue runs: the panel's buttons and tooltip wait. Empty: the dialog manager tells.
    std::function<bool()> isDialogBusy;
    // Points at what the player could do next; empty: the current location does.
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
    static constexpr float kAimsGuard = 0.3f;
    static constexpr int kTooltipFont = 6;
    static constexpr int kAimLines = 5;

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
    void SetHintEnabled(bool enabled) override;
    bool IsHintEnabled() const { return m_hintEnabled; }
    bool IsCursorOverHintButton();
    void ShowHintAt(const Vec3& point, const std::string& itemName) override;

    // Objectives. The objective line keeps out of a puzzle and of the map: hidden while a
    // puzzle is open and while the map is in sight.
    void SetAimLineShown(bool shown) {
        m_aimLineShown = shown;
        UpdateAimLine();
    }
    void AddAim(const std::string& name, const WString& text, int arg) override;
    void SolveAim(const std::string& name) override;
    bool IsObjectivesShown() const;

    // Effects of effects_desc, owned by the caller; null for an unknown name.
    std::unique_ptr<cParticleSystem> StartEffect(const std::string& name, const Vec3& position,
                                                 Matrix* placement = nullptr) const;
    void ShowClothes(const std::string& location) override;
    bool IsMenuOrMapOpen() const;
    const WString& GetTooltip() const { return m_tooltip; }
    // Where a tooltip of a laid-out size stands for the cursor: the origin of its text and
    // the plate behind it, which keeps inside the screen and clear of the cursor's picture
    // (above the cursor, or below it near the top edge; moved in from the side edges).
    struct TooltipPlace {
        Vec3 text;
        BoundingBox plate;
    };
    static TooltipPlace PlaceTooltip(const Vec3& cursor, const Vec3& textSize);
    // The room a tooltip's plate leaves round the cursor's point: the arrow is drawn below
    // and right of it, the other cursors centred on it.
    static BoundingBox CursorClearance(const Vec3& cursor);

    // Item lists.
    void CreateListPage(const std::string& name) override { m_pages->CreateListPage(name); }
    void TakeOverListPages() override { m_pages->TakeOverPages(); }
    void RemoveListPage(const std::string& name) override { m_pages->RemoveListPage(name); }
    void GetIspyListPage(std::vector<cSceneObject*>& out) { m_pages->GetIspyListPage(out); }
    bool HasFlyingItems() const { return m_pages->HasFlyingItems(); }
    cItemList& GetItemList() { return m_itemList; }

    // The item on the cursor, as the inventory cells set it; null model for none.
    void SetCarriedItem(const std::string& name, cModelControllerBase* model);

    // Inventory. Every change goes through the progress's inventory as well; an item kind
    // beyond the cells is counted there but shown nowhere.
    void AddItem(const Matrix& from, const std::string& name, int count, bool fly) override;
    void RemoveItem(const std::string& name, int count) override;
    void ClearInventory() override;
    // Merges the cells holding the parameters' values; the first value names the result,
    // optionally "name#count".
    void CombineItems(
        const std::vector<std::pair<std::string, std::string>>& parameters) override;
    void OnCellClick(cSceneObject* sender);
    void OnCellSelect(cSceneObject* sender);
    void OnCellDrop(cSceneObject* sender);
    // Index among the cells in use, -1 for none.
    int FindCellIndex(const cInventoryCell* cell) const;
    bool IsAnyCellSliding() const;
    bool HasFlyingCopies() const;
    const std::vector<cInventoryCell*>& GetCellsInUse() const { return m_usedCells; }
    cInventoryCell* FindCell(const std::string& itemName) const;
    // The world position of slot k of the row.
    Vec3 SlotPosition(size_t slot) const;
    // Objects following the cursor; detaching puts one back where it was first attached,
    // and null detaches all, newest first.
    void AttachToCursor(cSceneObject* object) override;
    void DetachFromCursor(cSceneObject* object) override;
    const std::vector<cSceneObject*>& GetCursorAttachments() const { return m_attached; }

    // Handlers of the panel's controls.
    void OnMenuButton(cSceneObject* sender);
    void OnHintButton(cSceneObject* sender);
    void OnRoomButton(cSceneObject* sender);
    void OnAimsButton(cSceneObject* sender);
    void OnBackToMainMenu(cSceneObject* sender);

    cOptionsMenu* GetOptionsMenu() const { return m_options; }
    cSceneObject* GetHintButton() const { return m_hintButton; }
    cSceneObject* GetObjectivesPanel() const { return m_objectives; }
    float GetAimsGuard() const { return m_aimsGuard; }

    // What a location sees of the panel.
    cSceneObject* GetPanelObject() override { return this; }
    void SetTooltip(const WString& text) override;
    cSceneObject* ShowList(const std::string& name) override;
    void AddListItem(const std::string& name, const WString& text) override;
    void ClearList() override { m_itemList.Clear(); }
    bool IsListIdle() const override { return m_itemList.IsIdle(); }
    void FlyToList(const std::string& name, const Matrix& start, cObjectVisual* visual) override;
    void EndFlightsFrom(const cSceneObject& root) override { m_pages->EndFlightsFrom(root); }
    bool IsItemFlying() const override { return HasFlyingItems() || HasFlyingCopies(); }
    bool WasClickHandled() override { return m_panelClick; }
    bool IsCoveringLocation() const override;
    std::string GetCursorItemName() const override;
    bool HasItem(const std::string& name, int count) override;
    void DropCarriedItem() override;

private:
    cSceneObject* Find(const std::string& path);
    void BuildOptions();
    void UpdateCharge(float dt);
    void ParkHintMarkers(bool finishedOnly);
    // The objective line's plate shows only behind a line.
    void UpdateAimPlate();
    void UpdateAimLine();
    // A hint's marks show while their clip plays; its last frame stays drawn otherwise.
    void HideSpentHintMarkers();
    // A list page shows only in a search and while it sinks after one: a reset in the middle
    // of a search would otherwise leave it raised over the next game's panel.
    void HideListOutsideSearch();
    void CloseObjectives();
    void OpenObjectives();
    void ShowLastOpenAim(const cGameProgress& progress);
    bool IsDialogBusy() const;
    bool IsNewestModal() const;
    void PlayClip(const std::string& name);
    void DrawCarriedItem();
    void FindCells();
    void MoveAttachments();
    void DrawTooltip();
    void DrawTooltipPlate(const BoundingBox& plate);
    Vec3 CursorPosition() const;

    GamePanelHooks m_hooks;
    cOptionsMenu* m_options = nullptr;
    cEffectLibrary m_effects;
    cItemList m_itemList;
    std::unique_ptr<cListPages> m_pages;
    cSceneObject* m_hintMarkers[2] = {};
    ResourceHandle<cSoundResource> m_hintSound;
    ResourceHandle<cSoundResource> m_hintFullSound;
    bool m_hintEnabled = false;
    WString m_tooltip;
    TextLayout m_tooltipLayout;
    std::vector<TextVertex> m_tooltipVertices;
    std::unique_ptr<cModelController> m_tooltipPlate;
    cSceneObject* m_hintButton = nullptr;
    cSceneObject* m_diary = nullptr;
    cSceneObject* m_objectives = nullptr;
    std::vector<cSceneObject*> m_layouts;
    cSceneObject* m_aimText = nullptr;
    bool m_aimLineShown = true;
    // The objective the line names; empty for none.
    std::string m_shownAim;
    cSceneObject* m_getAimFlash = nullptr;
    cSceneObject* m_solveAimFlash = nullptr;
    cSceneObject* m_clothes = nullptr;
    float m_aimsGuard = 0.0f;
    bool m_panelClick = false;
    std::string m_carriedName;
    cModelControllerBase* m_carriedModel = nullptr;
    bool m_carriedThisFrame = false;
    std::map<cSceneObject*, Matrix> m_savedMatrices;
    std::vector<cSceneObject*> m_attached;
    std::vector<Matrix> m_homeMatrices;
    std::vector<cInventoryCell*> m_usedCells;
    std::vector<cInventoryCell*> m_freeCells;
    std::unique_ptr<cModelController> m_carriedCellModel;
    cInventoryCell* m_carriedCell = nullptr;
    Matrix m_slotFrame = kIdentityMatrix;
};
