#include "game/panel/hint_button.h"

#include "game/panel/inventory_cell.h"
#include "game/panel/panel_inventory.h"
#include "game/panel/panel_scene.h"
#include "game/progress/game_progress.h"
#include "scene/scene_object.h"
#include "sound/sound_player.h"

namespace {

const Vec3 kMarkerPark{-1000.0f, -1000.0f, 100.0f};

void PlayOnce(const ResourceHandle<cSoundResource>& sound) {
    if (sound) cSoundPlayer::Instance()->Play(sound, false);
}

}  // namespace

cHintButton::cHintButton(cSceneObject& clipOwner, cSceneObject* button, cSceneObject* marker,
                         cSceneObject* itemMarker, const cPanelInventory& inventory)
    : m_clipOwner(clipOwner),
      m_button(button),
      m_markers{marker, itemMarker},
      m_inventory(inventory) {
    for (cSceneObject* marker : m_markers) {
        if (!marker) continue;
        marker->SetEnabled(false);
        marker->SetLayer(100);
    }
    if (m_button) {
        // "hint" becomes the current clip, which the charge then drives.
        m_button->GetAnimationController().PlayAnimation("hint");
        m_button->GetAnimationController().StopAnimation();
        m_button->GetMotionController().PlayMotion("hint");
        m_button->GetMotionController().StopMotion();
    }
    m_hintSound.Load("hint");
    m_fullSound.Load("hint_full");
}

void cHintButton::SetEnabled(bool enabled) {
    m_enabled = enabled;
    if (!enabled) ParkMarkers(false);
}

bool cHintButton::IsHit() const {
    Ray ray;
    return m_button && m_button->GetVisual() && m_button->GetLocalPickRay(ray) &&
           m_button->HitTestVisual(ray);
}

bool cHintButton::IsCursorOver() const {
    return m_button && m_button->HitTestVisualBox();
}

void cHintButton::Update(float dt) {
    ParkMarkers(true);
    UpdateCharge(dt);
    HideSpentMarkers();
}

void cHintButton::UpdateCharge(float dt) {
    cGameProgress* progress = cGameProgress::GetCurrent();
    if (!progress || !m_button) return;
    cHintCharge& charge = progress->hintCharge;
    if (charge.IsFull()) {
        m_button->GetAnimationController().SeekAnimation(1.0f);
        m_button->GetMotionController().SetMotionTime("hint", 1.0f);
        if (m_button->IsEnabled() != m_enabled) m_button->SetEnabled(m_enabled);
        return;
    }
    // A spent charge means a hint was just given: the charge clips start again.
    if (charge.IsSpent()) panel_scene::PlayClip(m_clipOwner, "hint");
    charge.Advance(dt);
    m_button->GetAnimationController().SeekAnimation(charge.Value());
    m_button->GetMotionController().SetMotionTime("hint", charge.Value());
    if (m_button->IsEnabled()) m_button->SetEnabled(false);
    if (charge.IsFull()) {
        PlayOnce(m_fullSound);
        panel_scene::PlayClip(m_clipOwner, "glow");
    }
}

void cHintButton::OnShown() {
    const cGameProgress* progress = cGameProgress::GetCurrent();
    if (progress && progress->hintCharge.IsFull()) panel_scene::PlayClip(m_clipOwner, "glow");
}

void cHintButton::HideSpentMarkers() {
    for (cSceneObject* marker : m_markers) {
        if (marker && marker->IsVisible() &&
            !marker->GetAnimationController().IsAnimationPlaying("hint")) {
            marker->SetVisible(false);
        }
    }
}

// The markers last as long as their clip: then (or sooner, when the player clicks, the panel
// shows or hides or a puzzle opens) they go off screen, where the second one plays when no
// item is hinted, so none is left over a puzzle, the finale or the next game.
void cHintButton::ParkMarkers(bool finishedOnly) {
    for (cSceneObject* marker : m_markers) {
        if (!marker || (finishedOnly && marker->IsAnimating())) continue;
        if (marker->GetTransform().GetWorld().Translation() == kMarkerPark) continue;
        marker->GetAnimationController().StopAnimation();
        marker->GetMotionController().StopMotion();
        panel_scene::SetWorldTranslation(*marker, kMarkerPark);
    }
}

void cHintButton::ShowAt(const Vec3& point, const std::string& itemName) {
    // The second marker points at the cell of the item to use; without one it plays off screen.
    Vec3 second = kMarkerPark;
    if (const cInventoryCell* cell = itemName.empty() ? nullptr : m_inventory.FindCell(itemName)) {
        const Vec3 at = cell->GetTransform().GetWorld().Translation();
        second = {at.x, at.y, -1600.0f};
    }
    const Vec3 places[2] = {{point.x, point.y, -1600.0f}, second};
    for (int i = 0; i < 2; ++i) {
        cSceneObject* marker = m_markers[i];
        if (!marker) continue;
        panel_scene::SetWorldTranslation(*marker, places[i]);
        marker->SetVisible(true);
        marker->GetMotionController().PlayMotion("hint");
        marker->GetAnimationController().PlayAnimation("hint");
    }
    PlayOnce(m_hintSound);
}
