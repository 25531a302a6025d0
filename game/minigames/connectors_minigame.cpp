/*
 * Runs a wiring puzzle: pieces put on slots join numbered nodes, and power spreads from a source
 * node over the joints. m_links holds the current joints, the fixed ones plus those of the placed
 * pieces; Repower floods them, lights the lamps of the powered nodes and ends the game when the
 * goal node has power. Take and Drop change m_links and m_placements together and then call
 * Repower. m_pieces, m_kinds, m_homes and m_placements share one index, and m_placements gets its
 * size in Show, which must run before input.
 */
#include "game/minigames/connectors_minigame.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "core/input/input_manager.h"
#include "core/log.h"
#include "game/minigames/minigame_hits.h"
#include "scene/scene_manager.h"

using minigame_hits::HideObject;
using minigame_hits::IsHit;
using minigame_hits::ShowObject;

namespace {

// The pieces in their order; the first two fit horizontal slots, the next three diagonal ones,
// the last vertical ones.
constexpr const char* kPieceNames[] = {"wire_00", "wire_02", "wire_01",
                                       "wire_03", "wire_04", "wire_05"};
// Node numbers index m_lamps from 0. Each pair is written once here and entered in both directions
// by FixedLinks.
constexpr int kFixedPairs[][2] = {{0, 1},   {2, 3},   {4, 5},   {3, 8},   {6, 7},
                                  {10, 11}, {7, 12},  {9, 14},  {10, 15}, {13, 18},
                                  {16, 22}, {17, 23}, {19, 26}, {15, 20}, {22, 28},
                                  {24, 30}, {25, 31}, {27, 33}, {31, 32}, {34, 35}};
// A piece in the hand lies in front of the board.
constexpr float kDragDepth = -326.0f;

// Where a piece put on a slot goes: on the slot's place, turned as the slot is, so a slanted
// piece always shows the two nodes it joins. The slot's scale is left out.
Matrix LyingAlong(const Matrix& slot) {
    Matrix place;
    MakeTranslationMatrix(place, slot.Translation());
    // Each axis row is brought to length 1, so a slot scaled by 2 gives (1, 0, 0) for its row (2,
    // 0, 0); the translation set above is kept.
    for (int row = 0; row < 3; ++row) {
        Vec3 axis = slot.Row(row);
        axis.Normalize();
        place.SetRow(row, axis);
    }
    return place;
}

}  // namespace

cConnectorsMinigame::cConnectorsMinigame(cSceneObject* parent) : cMinigame("connectors", parent) {
    minigame_hits::ClipTo(GetCamera(), FindChild("back"));
    FindNumberedChildren(m_verticalSlots, "v_place_", 1);
    FindNumberedChildren(m_horizontalSlots, "h_place_", 1);
    FindNumberedChildren(m_diagonalSlots, "d_place_", 1);
    FindNumberedChildren(m_lamps, "lamp_", 1);
    for (auto* slots : {&m_verticalSlots, &m_horizontalSlots, &m_diagonalSlots}) {
        for (cSceneObject* slot : *slots) {
            HideObject(slot);
            if (!ParseLink(slot)) {
                LOG_WARNING(
                    "connectors: slot '%s' has the link '%s', not two node numbers; it "
                    "joins nothing",
                    slot->GetName().c_str(), slot->GetProperty("link").c_str());
            }
        }
    }
    for (size_t i = 0; i < std::size(kPieceNames); ++i) {
        const char* name = kPieceNames[i];
        if (cSceneObject* piece = FindChild(name)) {
            m_pieces.push_back(piece);
            // The index in kPieceNames is kept because a missing piece shifts the later ones:
            // without "wire_02", "wire_01" becomes piece 1 but is still kind 2.
            m_kinds.push_back(i);
            m_homes.push_back(piece->GetTransform().GetLocal());
        } else {
            LOG_WARNING("connectors: the scene has no piece '%s'", name);
        }
    }
    m_indicator = FindChild("indicator");
    m_fixedLinks = FixedLinks();
    m_links = m_fixedLinks;
    AddSound("complete", "bip");
    AddSound("put", "connect");
    AddSound("take", "button_click");
    AddSound("error", "error");
}

cConnectorsMinigame::Links cConnectorsMinigame::FixedLinks() {
    Links links;
    for (const auto& pair : kFixedPairs) {
        links.emplace(pair[0], pair[1]);
        links.emplace(pair[1], pair[0]);
    }
    return links;
}

// Spreads from the source with a stack of nodes still to expand. A node is marked as it is pushed,
// so loops in the wiring end and no node is pushed twice. For instance, expanding node 3 over the
// fixed pairs {2, 3} and {3, 8} marks 2 and 8 unless they are marked already. Neighbours outside 0
// to nodeCount - 1, which a slot's text may name, are passed over.
std::vector<bool> cConnectorsMinigame::Flood(const Links& links, int nodeCount) {
    std::vector<bool> powered(size_t(std::max(nodeCount, 0)), false);
    if (nodeCount <= kSourceNode) return powered;
    std::vector<int> open{kSourceNode};
    powered[kSourceNode] = true;
    while (!open.empty()) {
        const int node = open.back();
        open.pop_back();
        const auto [first, last] = links.equal_range(node);
        for (auto it = first; it != last; ++it) {
            const int next = it->second;
            if (next < 0 || next >= nodeCount || powered[size_t(next)]) continue;
            powered[size_t(next)] = true;
            open.push_back(next);
        }
    }
    return powered;
}

std::optional<std::pair<int, int>> cConnectorsMinigame::ParseLinkText(const std::string& text) {
    int a = 0;
    int b = 0;
    // With %i the prefix sets the base: "12-18" gives 12 and 18, but "010-4" gives 8 and 4. Text
    // after the second number is ignored.
    if (std::sscanf(text.c_str(), "%i-%i", &a, &b) != 2) return std::nullopt;
    return std::make_pair(a, b);
}

std::optional<std::pair<int, int>> cConnectorsMinigame::ParseLink(cSceneObject* slot) {
    return ParseLinkText(slot->GetProperty("link"));
}

void cConnectorsMinigame::Show() {
    cMinigame::Show();
    m_wrongTint.End();
    HideObject(m_indicator);
    m_placements.assign(m_pieces.size(), nullptr);
    for (size_t i = 0; i < m_pieces.size(); ++i) m_pieces[i]->GetTransform().SetLocal(m_homes[i]);
    m_dragged = nullptr;
    // The links go back to the fixed set along with the cleared placements, so that no joint
    // outlives its piece on the board.
    m_links = m_fixedLinks;
    Repower();
}

void cConnectorsMinigame::AddLink(int a, int b) {
    m_links.emplace(a, b);
    m_links.emplace(b, a);
}

// Takes out both directions and every entry between the two nodes, whoever added it. A slot's link
// must therefore not repeat a fixed pair, or lifting its piece would cut that pair too.
void cConnectorsMinigame::RemoveLink(int a, int b) {
    for (auto it = m_links.begin(); it != m_links.end();) {
        const bool between =
            (it->first == a && it->second == b) || (it->first == b && it->second == a);
        it = between ? m_links.erase(it) : std::next(it);
    }
}

void cConnectorsMinigame::Repower() {
    const std::vector<bool> powered = Flood(m_links, int(m_lamps.size()));
    for (size_t i = 0; i < m_lamps.size(); ++i) {
        if (powered[i]) {
            ShowObject(m_lamps[i]);
        } else {
            HideObject(m_lamps[i]);
        }
    }
    // The size test comes first, as a scene with too few lamps has no entry for the goal.
    if (size_t(kGoalNode) < powered.size() && powered[kGoalNode] && !IsSolved()) {
        ShowObject(m_indicator);
        SetSolved(PlaySound("victory", false, true));
    }
}

const std::vector<cSceneObject*>& cConnectorsMinigame::SlotsFor(size_t piece) const {
    // A missing piece leaves the others the slots of their own names.
    const size_t kind = m_kinds[piece];
    if (kind < 2) return m_horizontalSlots;
    if (kind < 5) return m_diagonalSlots;
    return m_verticalSlots;
}

bool cConnectorsMinigame::IsTaken(const cSceneObject* slot) const {
    for (const cSceneObject* placed : m_placements) {
        if (placed == slot) return true;
    }
    return false;
}

bool cConnectorsMinigame::ProcessInput() {
    const cInputManager* input = cInputManager::InstancePointer();
    if (IsSolved() || !input) return false;
    // A piece is carried between two clicks, not by holding the button: one press takes it, the
    // next drops it, and the frames between move it.
    if (input->IsMousePressed(0)) {
        if (m_dragged) {
            Drop();
        } else {
            Take();
        }
    } else if (m_dragged) {
        Follow();
    }
    return false;
}

void cConnectorsMinigame::Drop() {
    size_t index = 0;
    while (index < m_pieces.size() && m_pieces[index] != m_dragged) ++index;
    cSceneObject* hit = nullptr;
    for (cSceneObject* slot : SlotsFor(index)) {
        if (IsHit(slot)) {
            hit = slot;
            break;
        }
    }
    // Take has freed the piece's former slot, so it may go back there; only a slot under another
    // piece counts as taken.
    if (!hit || IsTaken(hit)) {
        // The piece's link went when it was taken, so the lamps need no update here.
        m_dragged->GetTransform().SetLocal(m_homes[index]);
        // Put back beside every slot, the piece was only put away.
        if (hit || IsOverASlot()) AnswerWrongDrop(m_dragged);
        m_dragged = nullptr;
        return;
    }
    PlaySound("put", false, true);
    m_dragged->GetTransform().SetWorldMatrix(LyingAlong(hit->GetTransform().GetWorld()));
    if (const auto link = ParseLink(hit)) AddLink(link->first, link->second);
    m_placements[index] = hit;
    Repower();
    m_dragged = nullptr;
}

bool cConnectorsMinigame::IsOverASlot() const {
    for (const auto* slots : {&m_verticalSlots, &m_horizontalSlots, &m_diagonalSlots}) {
        if (std::any_of(slots->begin(), slots->end(), IsHit)) return true;
    }
    return false;
}

void cConnectorsMinigame::AnswerWrongDrop(cSceneObject* piece) {
    m_wrongTint.Start(piece);
    PlaySound("error", false, true);
}

void cConnectorsMinigame::Update(float dt) {
    cMinigame::Update(dt);
    m_wrongTint.Update(dt);
}

void cConnectorsMinigame::Take() {
    // Where pieces overlap, the first one in m_pieces is taken.
    size_t index = 0;
    while (index < m_pieces.size() && !IsHit(m_pieces[index])) ++index;
    if (index == m_pieces.size()) return;
    // The next move ends the answer to the last one.
    m_wrongTint.End();
    m_dragged = m_pieces[index];
    PlaySound("take", false, true);
    Matrix local = m_dragged->GetTransform().GetLocal();
    local._43 = kDragDepth;
    m_dragged->GetTransform().SetLocal(local);
    m_dragged->SetLayer(1);
    // Lifting a placed piece cuts its joint at once, so lamps fed only through it go dark while it
    // is carried.
    if (cSceneObject* slot = m_placements[index]) {
        if (const auto link = ParseLink(slot)) RemoveLink(link->first, link->second);
        m_placements[index] = nullptr;
        Repower();
    }
}

void cConnectorsMinigame::Follow() {
    const cSceneManager* manager = cSceneManager::InstancePointer();
    if (!manager) return;
    const Ray& ray = manager->GetPickRay();
    // While the cursor is outside the frame the piece stays where it last was.
    if (!GetFrameBox().IntersectsRay(ray)) return;
    m_dragged->UpdateWorldTree();
    Matrix world = m_dragged->GetTransform().GetWorld();
    // Only x and y follow the ray's origin; the piece keeps its depth and its turn.
    world._41 = ray.origin.x;
    world._42 = ray.origin.y;
    m_dragged->GetTransform().SetWorldMatrix(world);
}
