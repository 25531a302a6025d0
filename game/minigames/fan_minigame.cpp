/*
 * Lets the player drag a magnet past moving or fixed blades to a key. ProcessInput decides whether
 * a drag starts, goes on or ends, and DragTo sweeps the magnet along each frame's cursor move so
 * that a fast move cannot jump over a blade. Touching the key first wins; touching a blade or
 * letting go starts a glide home, which Update carries out. The dragging and returning flags link
 * these steps, and the start placement read in the constructor is where each failed drag ends.
 */
#include "game/minigames/fan_minigame.h"

#include <algorithm>
#include <string>

#include "core/input/input_manager.h"
#include "core/log.h"
#include "game/minigames/fan_sweep.h"
#include "graphics/math/oriented_box.h"
#include "scene/scene_manager.h"
#include "scene/widgets/camera_object.h"
#include "sound/sound_player.h"

namespace {

constexpr float kMagnetDepth = 100.0f;
constexpr float kBladeDepth = 1000.0f;
// Blades are numbered from 1 below each fan; the fixed bars on the game itself from 4.
constexpr int kFirstFanBlade = 1;
constexpr int kFirstBar = 4;

// The object's visual box in x and y, with a fixed depth either side of its plane.
BoundingBox FlatBox(const cSceneObject& object, float depth) {
    // Replacing the z range lets boxes meet in x and y although their objects stand at somewhat
    // different depths.
    BoundingBox box = object.GetLocalBounds();
    box.min.z = -depth;
    box.max.z = depth;
    return box;
}

OrientedBox PlacedBox(const BoundingBox& box, const Matrix& placement) {
    OrientedBox placed(box);
    placed.SetMatrix(placement);
    return placed;
}

}  // namespace

cFanMinigame::cFanMinigame(cSceneObject* parent) : cMinigame("fan", parent) {
    if (cSceneObject* back = FindChild("back")) {
        m_playArea = back->GetLocalBounds();
        // The area is taken in world space, as it is tested against the pick ray, and given a thin
        // z range from 0 to 1.
        m_playArea.Transform(back->GetTransform().GetWorld());
        m_playArea.min.z = 0.0f;
        m_playArea.max.z = 1.0f;
        GetCamera()->GetCamera().SetClipRect(true, m_playArea);
    } else {
        // Without a play area every drag ends at once: the game can only be closed or skipped.
        LOG_WARNING("Minigame 'fan' has no 'back'; the magnet cannot be moved");
    }
    for (cSceneObject* child : GetChildren().GetList()) {
        child->FindNumberedChildren(m_blades, "col_", kFirstFanBlade);
    }
    FindNumberedChildren(m_blades, "col_", kFirstBar);
    m_magnet = FindPart("magnit");
    m_key = FindPart("key_parent");
    if (m_magnet) m_startPlacement = m_magnet->GetTransform().GetLocal();
    AddSound("error", "error");
    AddSound("vents", "vents");
    m_vents.Load("vents");
}

void cFanMinigame::Show() {
    cMinigame::Show();
    m_dragging = false;
    m_returning = false;
    if (m_vents) cSoundPlayer::Instance()->Play(m_vents, true);
}

void cFanMinigame::Hide() {
    cMinigame::Hide();
    // The game still takes input while it fades out: a drag must not pick the magnet up again.
    m_dragging = false;
    m_returning = false;
    if (m_magnet) m_magnet->GetTransform().SetLocal(m_startPlacement);
    if (m_vents) cSoundPlayer::Instance()->Stop(m_vents);
}

void cFanMinigame::StartReturn() {
    m_dragging = false;
    m_returning = true;
    m_returnTime = kReturnSeconds;
    // Measured in local space from wherever the magnet stands now, so it must already be at its
    // final drag position.
    m_returnOffset =
        m_magnet->GetTransform().GetLocal().Translation() - m_startPlacement.Translation();
}

bool cFanMinigame::IsMagnetHit() {
    Ray ray;
    return m_magnet->GetVisual() && m_magnet->GetLocalPickRay(ray) && m_magnet->HitTestVisual(ray);
}

bool cFanMinigame::ProcessInput() {
    const cInputManager* input = cInputManager::InstancePointer();
    const cSceneManager* manager = cSceneManager::InstancePointer();
    if (!input || !manager || !m_magnet || (IsSolved() && !m_returning)) return false;
    const Ray& pickRay = manager->GetPickRay();
    // Leaving the frame starts the glide home, while leaving the play area, tested below, puts the
    // magnet back at once.
    if (m_dragging && !GetFrameBox().IntersectsRay(pickRay)) {
        StartReturn();
        return false;
    }
    if (input->IsMousePressed(0)) {
        // The press only takes hold; the magnet first moves on a later call. A press that misses
        // it leaves nothing dragged.
        m_dragging = IsMagnetHit();
        return false;
    }
    if (!m_dragging) return false;
    if (!m_playArea.IntersectsRay(pickRay)) {
        m_dragging = false;
        m_magnet->GetTransform().SetLocal(m_startPlacement);
    } else if (input->IsMouseDown(0)) {
        DragTo(pickRay);
    } else {
        StartReturn();
    }
    return false;
}

void cFanMinigame::DragTo(const Ray& pickRay) {
    const Matrix from = m_magnet->GetTransform().GetWorld();
    // The move brings the magnet's origin to the cursor in x and y and keeps its depth.
    const Vec3 move{pickRay.origin.x - from._41, pickRay.origin.y - from._42, 0.0f};
    const BoundingBox magnetBox = FlatBox(*m_magnet, kMagnetDepth);
    OrientedBox magnet = PlacedBox(magnetBox, from);
    const std::optional<float> blade = FirstBladeContact(magnet, move);
    std::optional<float> key;
    if (m_key) {
        // The key is caught by a box of the magnet's size at the key's placement, so the key's own
        // bounds play no part.
        OrientedBox catchBox = PlacedBox(magnetBox, m_key->GetTransform().GetWorld());
        key = FirstContact(magnet, move, catchBox);
    }
    // The magnet stops where it first touches something on its way; a blade met no later than
    // the key wins.
    const bool hitsBlade = blade && (!key || *blade <= *key);
    // Contacts are fractions of the move. With a blade at 0.4 and the key at 0.7 the magnet goes
    // 40 percent of the way and fails; with no contact it goes the whole way.
    const float part = hitsBlade ? *blade : key ? *key : 1.0f;
    Matrix placement = from;
    placement.SetRow(3, from.Translation() + move * part);
    m_magnet->GetTransform().SetWorldMatrix(placement);
    if (hitsBlade) {
        // Called after the magnet has been placed, so the glide starts from the point of contact.
        StartReturn();
        PlaySound("error", false, true);
        return;
    }
    if (!key) return;
    GetMotionController().PlayMotion("key");
    GetAnimationController().PlayAnimation("key");
    SetSolved(PlaySound("victory", false, true));
}

std::optional<float> cFanMinigame::FirstBladeContact(OrientedBox& magnet, const Vec3& move) {
    std::optional<float> first;
    for (cSceneObject* blade : m_blades) {
        OrientedBox box = PlacedBox(FlatBox(*blade, kBladeDepth), blade->GetTransform().GetWorld());
        const std::optional<float> contact = FirstContact(magnet, move, box);
        // Keeps the smallest fraction, so the order of the blades in the list does not matter.
        if (contact && (!first || *contact < *first)) first = contact;
    }
    return first;
}

void cFanMinigame::Update(float dt) {
    cMinigame::Update(dt);
    if (!m_returning || !m_magnet) return;
    m_returnTime -= dt;
    Matrix placement = m_startPlacement;
    if (m_returnTime > 0.0f) {
        // Falls from 1 to 0 as time runs out, so the glide is even: halfway through, an offset of
        // 80 has shrunk to 40. Once time is up, the start placement is used exactly.
        const float f = std::clamp(m_returnTime / kReturnSeconds, 0.0f, 1.0f);
        const Vec3 at = m_startPlacement.Translation() + m_returnOffset * f;
        placement.SetRow(3, at);
    } else {
        m_returning = false;
    }
    m_magnet->GetTransform().SetLocal(placement);
}
