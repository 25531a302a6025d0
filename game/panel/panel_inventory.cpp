/*
 * Runs the inventory row as two lists of cells, free and in use, where a cell's index in the used
 * list is its slot. Adding an item changes the saved inventory, then raises the count of the
 * item's cell or takes a free cell for it; a cell's "drop" event gives it back and closes the gap.
 * A click on a used cell puts its item on the cursor until the carrying is ended, and attached
 * scene objects are moved to the cursor by MoveAttachments.
 */
#include "game/panel/panel_inventory.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "core/log.h"
#include "core/text/text_manager.h"
#include "game/panel/effect_library.h"
#include "game/panel/inventory_cell.h"
#include "game/panel/panel_scene.h"
#include "game/panel/panel_tooltip.h"
#include "game/progress/game_progress.h"
#include "graphics/graphics.h"
#include "graphics/model/model.h"
#include "graphics/model/model_controller.h"
#include "graphics/model/model_controller_base.h"
#include "graphics/particles/particle_system.h"

namespace {

const char kCellPrefix[] = "inventory_";

// Without a current progress the change is not saved, while the row still changes.
void ChangeInventory(const std::string& name, int delta) {
    if (cGameProgress* progress = cGameProgress::GetCurrent()) {
        progress->ChangeInventory(name, delta);
    }
}

// "name#count" with the count after the first '#', 1 without one.
std::pair<std::string, int> SplitCount(const std::string& item) {
    const size_t mark = item.find('#');
    if (mark == std::string::npos) return {item, 1};
    // "key#3" gives "key" and 3; text after the mark that is not a number counts as 0.
    return {item.substr(0, mark), std::atoi(item.c_str() + mark + 1)};
}

}  // namespace

cPanelInventory::cPanelInventory(cSceneObject* slots, const cEffectLibrary& effects,
                                 cPanelTooltip& tooltip, std::function<bool()> takeClick)
    : m_effects(effects), m_tooltip(tooltip), m_takeClick(std::move(takeClick)) {
    FindCells(slots);
}

cPanelInventory::~cPanelInventory() = default;

void cPanelInventory::FindCells(cSceneObject* slots) {
    if (!slots) return;
    // Numbering must have no gap: with "inventory_0", "inventory_1" and "inventory_3" the row has
    // two cells.
    for (int i = 0;; ++i) {
        auto* cell =
            dynamic_cast<cInventoryCell*>(slots->FindChild(kCellPrefix + std::to_string(i)));
        if (!cell) break;
        // Home matrices are indexed by slot and do not stay with the cell found there: any cell
        // can later stand in any slot.
        m_homeMatrices.push_back(cell->GetTransform().GetLocal());
        m_freeCells.push_back(cell);
        cell->SetEvent("click", MakeDelegate(this, &cPanelInventory::OnCellClick));
        cell->SetEvent("select", MakeDelegate(this, &cPanelInventory::OnCellSelect));
        cell->SetEvent("drop", MakeDelegate(this, &cPanelInventory::OnCellDrop));
    }
    // Taken once, so SlotPosition answers for the place the slots' parent had at construction.
    m_slotFrame = slots->GetTransform().GetWorld();
}

Vec3 cPanelInventory::SlotPosition(size_t slot) const {
    if (slot >= m_homeMatrices.size()) return {};
    Vec3 at;
    TransformPoint(at, m_homeMatrices[slot].Translation(), m_slotFrame);
    return at;
}

cInventoryCell* cPanelInventory::FindCell(const std::string& itemName) const {
    for (cInventoryCell* cell : m_usedCells) {
        if (cell->GetItemName() == itemName) return cell;
    }
    return nullptr;
}

void cPanelInventory::AddItem(const Matrix& from, const std::string& name, int count, bool fly) {
    // A cell with nothing in it would show a model no click can take.
    if (name.empty() || count <= 0) {
        LOG_WARNING("Item '%s' added with count %d: ignored", name.c_str(), count);
        return;
    }
    // Saved before a cell is looked for, so the count is right even when none is free.
    ChangeInventory(name, count);
    if (cInventoryCell* cell = FindCell(name)) {
        cell->AddCount(from, fly, count,
                       fly ? m_effects.Start("fly_effect", from.Translation()) : nullptr);
        return;
    }
    // Without a free cell the effect is never started, so nothing is left to free.
    if (m_freeCells.empty()) return;
    // The cell found last goes first: of three cells, "inventory_2" takes the first item and is
    // moved to slot 0.
    cInventoryCell* cell = m_freeCells.back();
    m_freeCells.pop_back();
    // The size before the cell is added is the first slot after the used ones: with two in use,
    // slot 2.
    const size_t slot = m_usedCells.size();
    if (slot < m_homeMatrices.size()) {
        cell->GetTransform().SetLocal(m_homeMatrices[slot]);
        // The cell may have last stood in another slot, so its world matrices are refreshed before
        // it takes the item.
        cell->UpdateWorldTree();
    }
    m_usedCells.push_back(cell);
    cell->SetItem(name);
    cell->AddCount(from, fly, count,
                   fly ? m_effects.Start("fly_effect", from.Translation()) : nullptr);
}

// Lowers the cell's count without a flight. The cell is not released here; that is left to
// OnCellDrop.
void cPanelInventory::RemoveItem(const std::string& name, int count) {
    ChangeInventory(name, -count);
    if (cInventoryCell* cell = FindCell(name))
        cell->AddCount(kIdentityMatrix, false, -count, nullptr);
}

bool cPanelInventory::HasItem(const std::string& name, int count) const {
    const cInventoryCell* cell = FindCell(name);
    return cell && cell->GetCount() >= count;
}

void cPanelInventory::Clear() {
    for (cInventoryCell* cell : m_usedCells) {
        cell->SetItem("");
        m_freeCells.push_back(cell);
    }
    // Emptied before the cells are removed, so a "drop" raised by Remove finds no used cell and
    // cannot put one on the free list twice.
    m_usedCells.clear();
    for (cInventoryCell* cell : m_freeCells) cell->Remove();
    SetCarriedItem("", nullptr);
}

void cPanelInventory::CombineItems(
    const std::vector<std::pair<std::string, std::string>>& parameters) {
    if (parameters.empty()) return;
    std::vector<cInventoryCell*> parts;
    // Starts at the far screen corner and shrinks to the smallest x, y and z of the parts. Cells
    // at (300, 700) and (200, 710) meet at (200, 700), and the second, being leftmost, becomes the
    // result.
    Vec3 meeting{panel_scene::kScreenWidth, panel_scene::kScreenHeight, 0.0f};
    cInventoryCell* result = nullptr;
    for (cInventoryCell* cell : m_usedCells) {
        const bool named = std::any_of(parameters.begin(), parameters.end(), [&](const auto& p) {
            return p.second == cell->GetItemName();
        });
        if (!named) continue;
        parts.push_back(cell);
        // The whole count of a part leaves the saved inventory, whatever number the parameters
        // give.
        ChangeInventory(cell->GetItemName(), -cell->GetCount());
        const Vec3 at = cell->GetTransform().GetWorld().Translation();
        if (at.x < meeting.x) result = cell;
        meeting = {std::min(meeting.x, at.x), std::min(meeting.y, at.y), std::min(meeting.z, at.z)};
    }
    for (cInventoryCell* cell : parts) {
        cell->MoveTo(meeting);
        cell->SetPending(cInventoryCell::kFadeOut, "");
    }
    if (!result) return;
    const std::string& item = parameters.front().second;
    // The loop above set this cell to fade out as well, so its change into the result has to come
    // after it. The cell is given the text with its count, while the saved inventory needs the two
    // apart: "lamp#2" adds 2 of "lamp".
    result->SetPending(cInventoryCell::kBecomePendingItem, item);
    const auto [name, count] = SplitCount(item);
    ChangeInventory(name, count);
}

void cPanelInventory::OnCellClick(cSceneObject* sender) {
    // The click test runs first, so a click on a cell is claimed for the panel even while a cell's
    // item is already carried.
    if (!m_takeClick() || m_carriedCell) return;
    auto* cell = dynamic_cast<cInventoryCell*>(sender);
    if (!cell || FindCellIndex(cell) < 0) return;
    // The carried model is drawn through a plain pointer, so this member owns it until
    // SetCarriedItem ends the carrying.
    m_carriedCellModel = std::make_unique<cModelController>(ModelHolder(cell->GetItemName()));
    SetCarriedItem(cell->GetItemName(), m_carriedCellModel.get());
    m_carriedCell = cell;
}

void cPanelInventory::OnCellSelect(cSceneObject* sender) {
    if (!m_takeClick()) return;
    auto* cell = dynamic_cast<cInventoryCell*>(sender);
    if (!cell || FindCellIndex(cell) < 0) return;
    m_tooltip.Set(cTextManager::Instance()->GetPhrase("default", "inventory", cell->GetItemName()));
}

void cPanelInventory::OnCellDrop(cSceneObject* sender) {
    auto* cell = dynamic_cast<cInventoryCell*>(sender);
    // Null is never in the used list, so a sender that is no cell gives -1 as well.
    const int index = FindCellIndex(cell);
    if (index < 0) return;
    m_freeCells.push_back(cell);
    m_usedCells.erase(m_usedCells.begin() + index);
    // Cells behind the gap move up one slot: when B leaves A, B, C, D, C slides to slot 1 and D to
    // slot 2, while A stays.
    for (size_t j = size_t(index); j < m_usedCells.size(); ++j)
        m_usedCells[j]->MoveTo(SlotPosition(j));
}

std::string cPanelInventory::GetCursorItemName() const {
    // A carried cell that emptied no longer names an item, even before the carrying ends.
    if (m_carriedCell && FindCellIndex(m_carriedCell) < 0) return std::string();
    return m_carriedName;
}

int cPanelInventory::FindCellIndex(const cInventoryCell* cell) const {
    const auto found = std::find(m_usedCells.begin(), m_usedCells.end(), cell);
    return found == m_usedCells.end() ? -1 : int(found - m_usedCells.begin());
}

bool cPanelInventory::IsAnyCellSliding() const {
    return std::any_of(m_usedCells.begin(), m_usedCells.end(),
                       [](const cInventoryCell* cell) { return cell->IsSliding(); });
}

bool cPanelInventory::HasFlyingCopies() const {
    return std::any_of(m_usedCells.begin(), m_usedCells.end(),
                       [](const cInventoryCell* cell) { return cell->HasFlyingCopies(); });
}

void cPanelInventory::AttachToCursor(cSceneObject* object) {
    if (!object) return;
    // An existing entry is not overwritten, and detaching leaves it in the map, so an object
    // attached a second time from elsewhere still returns to its first place.
    m_savedMatrices.try_emplace(object, object->GetTransform().GetWorld());
    if (std::find(m_attached.begin(), m_attached.end(), object) == m_attached.end()) {
        m_attached.push_back(object);
    }
}

void cPanelInventory::DetachFromCursor(cSceneObject* object) {
    // Each inner call erases the object it is given from the list, which is what ends the loop.
    if (!object) {
        while (!m_attached.empty()) DetachFromCursor(m_attached.back());
        return;
    }
    const auto saved = m_savedMatrices.find(object);
    if (saved != m_savedMatrices.end()) object->GetTransform().SetWorldMatrix(saved->second);
    std::erase(m_attached, object);
}

void cPanelInventory::MoveAttachments() {
    if (m_attached.empty()) return;
    const Vec3 cursor = panel_scene::CursorPosition();
    for (cSceneObject* object : m_attached) {
        // Only x and y are replaced, so the objects keep their depth order among themselves and
        // the scene.
        Vec3 at = object->GetTransform().GetWorld().Translation();
        at.x = cursor.x;
        at.y = cursor.y;
        panel_scene::SetWorldTranslation(*object, at);
    }
}

// An empty name ends the carrying and frees the clicked cell's model. A model passed in from
// elsewhere is not owned here and must live as long as it is carried.
void cPanelInventory::SetCarriedItem(const std::string& name, cModelControllerBase* model) {
    m_carriedName = name;
    m_carriedModel = model;
    // Keeps the click that picked an item up from also dropping it: DropCarriedItem does nothing
    // until BeginFrame clears this.
    m_carriedThisFrame = !name.empty();
    if (name.empty()) {
        m_carriedCell = nullptr;
        m_carriedCellModel.reset();
    }
}

void cPanelInventory::DropCarriedItem() {
    if (!m_carriedThisFrame) SetCarriedItem("", nullptr);
}

void cPanelInventory::DrawCarriedItem() const {
    cGraphics* graphics = cGraphics::InstancePointer();
    if (!graphics || !m_carriedModel || !m_carriedModel->GetModel()) return;
    const Vec3 cursor = panel_scene::CursorPosition();
    const float scale = 0.8f;
    // The model's origin need not be its middle, so the scaled centre is subtracted to put the
    // middle beside the cursor. With the cursor at (400, 300) and a centre of (10, 20), scaled to
    // (8, 16), the translation is (422, 244) and the middle lands on (430, 260).
    const Vec3 centre = m_carriedModel->GetModel()->bounds.Center() * scale;
    Matrix world;
    MakeScaleTranslationMatrix(world, Vec3{cursor.x + 30.0f, cursor.y - 40.0f, 0.0f} - centre,
                               {scale, scale, scale});
    // Without the depth test the item is drawn over what is already on the screen; it is switched
    // on again for whatever is drawn next.
    graphics->EnableDepth(false);
    graphics->SetWorldMatrix(world);
    m_carriedModel->Render(panel_scene::kWhite);
    graphics->EnableDepth(true);
}
