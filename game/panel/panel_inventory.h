// The game panel's inventory row and what the cursor carries: the cells under the panel's
// "slots_parent", one kind of item each, that slide together when one empties; the item a
// clicked cell puts on the cursor; and the location's objects attached to the cursor. Every
// change of the row goes through the current progress's inventory as well; an item kind
// beyond the cells is counted there but shown nowhere. It uses the effects (the flight of a
// taken item into its cell), the panel's tooltip (names the item of a hovered cell) and the
// panel's click test. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "graphics/math/matrix.h"

class cEffectLibrary;
class cInventoryCell;
class cModelController;
class cModelControllerBase;
class cPanelTooltip;
class cSceneObject;

class cPanelInventory {
public:
    // slots holds the cells "inventory_0", "inventory_1", ... (none without slots).
    // takeClick is asked before a cell takes a click or a hover: false while the panel takes
    // none, true when the click is the panel's from then on.
    cPanelInventory(cSceneObject* slots, const cEffectLibrary& effects, cPanelTooltip& tooltip,
                    std::function<bool()> takeClick);
    ~cPanelInventory();

    // A frame's input begins: an item carried from now on was not carried in this frame.
    void BeginFrame() { m_carriedThisFrame = false; }

    // The row and the saved inventory together; with fly the item flies in from the
    // translation of from.
    void AddItem(const Matrix& from, const std::string& name, int count, bool fly);
    void RemoveItem(const std::string& name, int count);
    bool HasItem(const std::string& name, int count) const;
    // Empties the row, leaving the saved inventory alone.
    void Clear();
    // Merges the cells holding the parameters' values; the first value names the result,
    // optionally "name#count".
    void CombineItems(const std::vector<std::pair<std::string, std::string>>& parameters);

    // The cells' events.
    void OnCellClick(cSceneObject* sender);
    void OnCellSelect(cSceneObject* sender);
    void OnCellDrop(cSceneObject* sender);

    // Index among the cells in use, -1 for none.
    int FindCellIndex(const cInventoryCell* cell) const;
    cInventoryCell* FindCell(const std::string& itemName) const;
    const std::vector<cInventoryCell*>& GetCellsInUse() const { return m_usedCells; }
    bool IsAnyCellSliding() const;
    bool HasFlyingCopies() const;
    // The world position of slot k of the row.
    Vec3 SlotPosition(size_t slot) const;

    // The item on the cursor, as the cells set it; null model for none.
    void SetCarriedItem(const std::string& name, cModelControllerBase* model);
    // Ends the carrying, unless it began in this frame.
    void DropCarriedItem();
    std::string GetCursorItemName() const;
    void DrawCarriedItem() const;

    // Objects following the cursor; detaching puts one back where it was first attached,
    // and null detaches all, newest first.
    void AttachToCursor(cSceneObject* object);
    void DetachFromCursor(cSceneObject* object);
    const std::vector<cSceneObject*>& GetCursorAttachments() const { return m_attached; }
    // Every frame: the attached objects keep their depth and follow the cursor.
    void MoveAttachments();

private:
    void FindCells(cSceneObject* slots);

    const cEffectLibrary& m_effects;
    cPanelTooltip& m_tooltip;
    std::function<bool()> m_takeClick;
    std::map<cSceneObject*, Matrix> m_savedMatrices;
    std::vector<cSceneObject*> m_attached;
    std::vector<Matrix> m_homeMatrices;
    std::vector<cInventoryCell*> m_usedCells;
    std::vector<cInventoryCell*> m_freeCells;
    std::string m_carriedName;
    cModelControllerBase* m_carriedModel = nullptr;
    std::unique_ptr<cModelController> m_carriedCellModel;
    cInventoryCell* m_carriedCell = nullptr;
    Matrix m_slotFrame = kIdentityMatrix;
    bool m_carriedThisFrame = false;
};
