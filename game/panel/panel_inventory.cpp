// The game panel's inventory row and the objects attached to the cursor.
#include <algorithm>
#include <cstdlib>

#include "core/log.h"
#include "core/text/text_manager.h"
#include "game/panel/game_panel.h"
#include "game/panel/inventory_cell.h"
#include "game/progress/game_progress.h"
#include "graphics/model/model_controller.h"
#include "graphics/particles/particle_system.h"
#include "scene/scene_manager.h"

namespace {

constexpr float kScreenWidth = 1024.0f;
constexpr float kScreenHeight = 768.0f;
const char kCellPrefix[] = "inventory_";

void ChangeInventory(const std::string& name, int delta) {
    if (cGameProgress* progress = cGameProgress::GetCurrent()) {
        progress->ChangeInventory(name, delta);
    }
}

void SetWorldTranslation(cSceneObject* object, const Vec3& at) {
    Matrix world = object->GetTransform().GetWorld();
    world.SetRow(3, at);
    object->GetTransform().SetWorldMatrix(world);
}

// "name#count" with the count after the first '#', 1 without one.
std::pair<std::string, int> SplitCount(const std::string& item) {
    const size_t mark = item.find('#');
    if (mark == std::string::npos) return {item, 1};
    return {item.substr(0, mark), std::atoi(item.c_str() + mark + 1)};
}

}  // namespace

void cGamePanel::FindCells() {
    cSceneObject* slots = Find("slots_parent");
    if (!slots) return;
    for (int i = 0;; ++i) {
        auto* cell =
            dynamic_cast<cInventoryCell*>(slots->FindChild(kCellPrefix + std::to_string(i)));
        if (!cell) break;
        m_homeMatrices.push_back(cell->GetTransform().GetLocal());
        m_freeCells.push_back(cell);
        cell->SetEvent("click", MakeDelegate(this, &cGamePanel::OnCellClick));
        cell->SetEvent("select", MakeDelegate(this, &cGamePanel::OnCellSelect));
        cell->SetEvent("drop", MakeDelegate(this, &cGamePanel::OnCellDrop));
    }
    m_slotFrame = slots->GetTransform().GetWorld();
}

Vec3 cGamePanel::SlotPosition(size_t slot) const {
    if (slot >= m_homeMatrices.size()) return {};
    Vec3 at;
    TransformPoint(at, m_homeMatrices[slot].Translation(), m_slotFrame);
    return at;
}

cInventoryCell* cGamePanel::FindCell(const std::string& itemName) const {
    for (cInventoryCell* cell : m_usedCells) {
        if (cell->GetItemName() == itemName) return cell;
    }
    return nullptr;
}

void cGamePanel::AddItem(const Matrix& from, const std::string& name, int count, bool fly) {
    // A cell with nothing in it would show a model no click can take.
    if (name.empty() || count <= 0) {
        LOG_WARNING("Item '%s' added with count %d: ignored", name.c_str(), count);
        return;
    }
    ChangeInventory(name, count);
    if (cInventoryCell* cell = FindCell(name)) {
        cell->AddCount(from, fly, count,
                       fly ? StartEffect("fly_effect", from.Translation()) : nullptr);
        return;
    }
    // Without a free cell the effect is never started, so nothing is left to free.
    if (m_freeCells.empty()) return;
    cInventoryCell* cell = m_freeCells.back();
    m_freeCells.pop_back();
    const size_t slot = m_usedCells.size();
    if (slot < m_homeMatrices.size()) {
        cell->GetTransform().SetLocal(m_homeMatrices[slot]);
        cell->UpdateWorldTree();
    }
    m_usedCells.push_back(cell);
    cell->SetItem(name);
    cell->AddCount(from, fly, count, fly ? StartEffect("fly_effect", from.Translation()) : nullptr);
}

void cGamePanel::RemoveItem(const std::string& name, int count) {
    ChangeInventory(name, -count);
    if (cInventoryCell* cell = FindCell(name))
        cell->AddCount(kIdentityMatrix, false, -count, nullptr);
}

bool cGamePanel::HasItem(const std::string& name, int count) {
    const cInventoryCell* cell = FindCell(name);
    return cell && cell->GetCount() >= count;
}

void cGamePanel::ClearInventory() {
    m_itemList.Clear();
    for (cInventoryCell* cell : m_usedCells) {
        cell->SetItem("");
        m_freeCells.push_back(cell);
    }
    m_usedCells.clear();
    for (cInventoryCell* cell : m_freeCells) cell->Remove();
    SetCarriedItem("", nullptr);
}

void cGamePanel::CombineItems(const std::vector<std::pair<std::string, std::string>>& parameters) {
    if (parameters.empty()) return;
    std::vector<cInventoryCell*> parts;
    Vec3 meeting{kScreenWidth, kScreenHeight, 0.0f};
    cInventoryCell* result = nullptr;
    for (cInventoryCell* cell : m_usedCells) {
        const bool named = std::any_of(parameters.begin(), parameters.end(), [&](const auto& p) {
            return p.second == cell->GetItemName();
        });
        if (!named) continue;
        parts.push_back(cell);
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
    result->SetPending(cInventoryCell::kBecomePendingItem, item);
    const auto [name, count] = SplitCount(item);
    ChangeInventory(name, count);
}

void cGamePanel::OnCellClick(cSceneObject* sender) {
    if (IsDialogBusy()) return;
    m_panelClick = true;
    if (m_carriedCell) return;
    auto* cell = dynamic_cast<cInventoryCell*>(sender);
    if (!cell || FindCellIndex(cell) < 0) return;
    m_carriedCellModel = std::make_unique<cModelController>(ModelHolder(cell->GetItemName()));
    SetCarriedItem(cell->GetItemName(), m_carriedCellModel.get());
    m_carriedCell = cell;
}

void cGamePanel::OnCellSelect(cSceneObject* sender) {
    if (IsDialogBusy()) return;
    m_panelClick = true;
    auto* cell = dynamic_cast<cInventoryCell*>(sender);
    if (!cell || FindCellIndex(cell) < 0) return;
    SetTooltip(cTextManager::Instance()->GetPhrase("default", "inventory", cell->GetItemName()));
}

void cGamePanel::OnCellDrop(cSceneObject* sender) {
    auto* cell = dynamic_cast<cInventoryCell*>(sender);
    const int index = FindCellIndex(cell);
    if (index < 0) return;
    m_freeCells.push_back(cell);
    m_usedCells.erase(m_usedCells.begin() + index);
    for (size_t j = size_t(index); j < m_usedCells.size(); ++j)
        m_usedCells[j]->MoveTo(SlotPosition(j));
}

std::string cGamePanel::GetCursorItemName() const {
    // A carried cell that emptied no longer names an item, even before the carrying ends.
    if (m_carriedCell && FindCellIndex(m_carriedCell) < 0) return std::string();
    return m_carriedName;
}

int cGamePanel::FindCellIndex(const cInventoryCell* cell) const {
    const auto found = std::find(m_usedCells.begin(), m_usedCells.end(), cell);
    return found == m_usedCells.end() ? -1 : int(found - m_usedCells.begin());
}

bool cGamePanel::IsAnyCellSliding() const {
    return std::any_of(m_usedCells.begin(), m_usedCells.end(),
                       [](const cInventoryCell* cell) { return cell->IsSliding(); });
}

bool cGamePanel::HasFlyingCopies() const {
    return std::any_of(m_usedCells.begin(), m_usedCells.end(),
                       [](const cInventoryCell* cell) { return cell->HasFlyingCopies(); });
}

void cGamePanel::AttachToCursor(cSceneObject* object) {
    if (!object) return;
    m_savedMatrices.try_emplace(object, object->GetTransform().GetWorld());
    if (std::find(m_attached.begin(), m_attached.end(), object) == m_attached.end()) {
        m_attached.push_back(object);
    }
}

void cGamePanel::DetachFromCursor(cSceneObject* object) {
    if (!object) {
        while (!m_attached.empty()) DetachFromCursor(m_attached.back());
        return;
    }
    const auto saved = m_savedMatrices.find(object);
    if (saved != m_savedMatrices.end()) object->GetTransform().SetWorldMatrix(saved->second);
    std::erase(m_attached, object);
}

void cGamePanel::MoveAttachments() {
    if (m_attached.empty()) return;
    const Vec3 cursor = CursorPosition();
    for (cSceneObject* object : m_attached) {
        Vec3 at = object->GetTransform().GetWorld().Translation();
        at.x = cursor.x;
        at.y = cursor.y;
        SetWorldTranslation(object, at);
    }
}
