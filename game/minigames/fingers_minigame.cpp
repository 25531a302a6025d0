/*
 * Runs a carry-and-drop puzzle on mouse presses. A press either lifts the piece under the cursor
 * or drops the one held, and frames without a press move the held piece along. A piece and its
 * place share an index in two lists, so a drop is judged by comparing positions in them. Right
 * drops count m_remaining down, and Update declares the win once it reaches zero.
 */
#include "game/minigames/fingers_minigame.h"

#include <algorithm>

#include "core/input/input_manager.h"
#include "game/minigames/minigame_hits.h"
#include "scene/scene_manager.h"

namespace {

constexpr Color kFreeColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kPlacedColor{0.3f, 1.0f, 1.0f, 1.0f};

}  // namespace

cFingersMinigame::cFingersMinigame(cSceneObject* parent) : cMinigame("fingers", parent) {
    minigame_hits::ClipTo(GetCamera(), FindChild("background"));
    FindNumberedChildren(m_places, "red_", 1);
    FindNumberedChildren(m_pieces, "finger_d", 1);
    AddSound("bip", "bip");
    AddSound("error", "error");
}

void cFingersMinigame::Show() {
    cMinigame::Show();
    m_wrong.End();
    for (cSceneObject* piece : m_pieces) {
        piece->SetColor(kFreeColor);
        piece->SetEnabled(true);
    }
    m_carried = nullptr;
    m_remaining = int(m_pieces.size());
}

bool cFingersMinigame::ProcessInput() {
    const cInputManager* input = cInputManager::InstancePointer();
    if (IsSolved() || !input) return false;
    if (input->IsMousePressed(0)) {
        m_wrong.End();
        if (m_carried) {
            Drop();
        } else {
            PickUp();
        }
    } else if (m_carried) {
        Follow();
    }
    return false;
}

// The place is looked for under the cursor, not under the piece, so the piece can go back to its
// pickup matrix before the drop is judged. Each outcome below then finds it there already.
void cFingersMinigame::Drop() {
    cSceneObject* piece = m_carried;
    m_carried = nullptr;
    piece->GetTransform().SetWorldMatrix(m_pickup);
    const auto place = std::find_if(m_places.begin(), m_places.end(), minigame_hits::IsHit);
    if (place == m_places.end()) return;
    const auto own = std::find(m_pieces.begin(), m_pieces.end(), piece) - m_pieces.begin();
    if (place - m_places.begin() != own) {
        PlaySound("error", false, true);
        m_wrong.Start(piece);
        return;
    }
    --m_remaining;
    (*place)->GetMotionController().PlayMotion("fadeon");
    // PickUp skips disabled pieces, so a placed one cannot be lifted and counted twice.
    piece->SetEnabled(false);
    piece->SetColor(kPlacedColor);
    PlaySound("bip", false, true);
}

void cFingersMinigame::PickUp() {
    for (cSceneObject* piece : m_pieces) {
        if (!piece->IsEnabled() || !minigame_hits::IsHit(piece)) continue;
        m_carried = piece;
        m_pickup = piece->GetTransform().GetWorld();
        return;
    }
}

void cFingersMinigame::Follow() {
    const cSceneManager* manager = cSceneManager::InstancePointer();
    if (!manager) return;
    const Vec3& cursor = manager->GetPickRay().origin;
    const Vec3 centre = m_carried->GetLocalBounds().Center();
    Matrix world = m_pickup;
    // For a piece without turn or scale this puts its centre on the cursor: cursor x 400 and local
    // centre 30 give 370.
    world._41 = cursor.x - centre.x;
    world._42 = cursor.y - centre.y;
    m_carried->GetTransform().SetWorldMatrix(world);
}

void cFingersMinigame::Update(float dt) {
    cMinigame::Update(dt);
    m_wrong.Update(dt);
    if (!IsSolved() && m_remaining <= 0) SetSolved(PlaySound("victory", false, true));
}
