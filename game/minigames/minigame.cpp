#include "game/minigames/minigame.h"

#include <algorithm>

#include "core/input/input_manager.h"
#include "core/log.h"
#include "core/profiles/profile_manager.h"
#include "game/minigames/minigame_effect.h"
#include "game/panel/game_panel.h"
#include "game/panel/panel_scene.h"
#include "game/panel/panel_tooltip.h"
#include "game/windows/dialog_manager.h"
#include "graphics/graphics.h"
#include "graphics/math/matrix.h"
#include "scene/scene_manager.h"
#include "scene/widgets/camera_object.h"
#include "scene/widgets/geometry_object.h"
#include "shell/shell_scene.h"
#include "sound/sound_decoder.h"
#include "sound/sound_player.h"

namespace {

// The game's camera sees the logical screen from in front of the game.
void SetUpCamera(cCamera& camera) {
    camera.SetOrtho(0, 0, 1024, 768, 1, 2000);
    Matrix placement;
    MakeTranslationMatrix(placement, Vec3(0, 0, cMinigame::kCameraDepth));
    LookAt(placement, Vec3(0, 0, 0));
    camera.SetView(placement);
}

// The need-code dialogue stands under the frame's bar, which begins 54 units below the
// screen's top, so that the game's own line stays in sight beside the remark.
constexpr float kUnderBar = 100.0f;

bool IsDialogBusy() {
    return g_dialogManager && g_dialogManager->IsBusy();
}

// A click the game panel takes: on its hint button, on any visible part of it, or anywhere
// while its objectives are shown. Without a panel nothing is in the way.
bool IsClickForPanel() {
    cGamePanel* panel = cGamePanel::GetInstance();
    if (!panel) return false;
    if (panel->IsObjectivesShown()) return true;
    return (panel->IsVisible() && panel->HitTest()) || panel->IsCursorOverHintButton();
}

// The description line reads over whatever the puzzle shows beneath its frame: its white text
// stands on a dark plate of its own, just behind it and in its layer.
void PutOnPlate(cSceneObject& description) {
    if (description.FindChild("plate")) return;
    auto* plate = new cGeometryObject("plate", &description);
    plate->SetModel("mg_description_plate");
    Matrix local;
    MakeTranslationMatrix(local, Vec3(0.0f, 0.0f, 0.5f));
    plate->GetTransform().SetLocal(local);
    plate->SetLayer(description.GetLayer());
}

bool IsVictoryEffectIdle() {
    cWindow* effect = GetMinigameEffect();
    return !effect || !effect->IsVisible() || !effect->IsAnimating();
}

}  // namespace

cMinigame::cMinigame(const std::string& name, cSceneObject* parent) : cWindow(name, parent, false) {
    m_camera = new cCameraObject("camera", this);
    SetUpCamera(m_camera->GetCamera());
    ApplySceneResource(*this, name);
    ConnectEvent("border/close", "on_click", MakeDelegate(this, &cMinigame::OnCloseClicked));
    ConnectEvent("border/skip", "on_click", MakeDelegate(this, &cMinigame::OnSkipClicked));
    m_border = FindChild("border");
    m_backdrop = FindChild("backdrop");
    if (m_border) {
        // The frame lies in front of the game's camera, so it takes its input, as it is drawn,
        // through the camera the game is met with: before the game's camera in the walk.
        m_border->ReorderInParent(true);
        m_border->SetLayer(10);
        Matrix local = m_border->GetTransform().GetLocal();
        local._43 = -1000.0f;
        m_border->GetTransform().SetLocal(local);
        UpdateWorldTree();
        m_closeButton = m_border->FindChild("close");
        m_frameBox = m_border->GetLocalBounds();
        m_frameBox.Transform(m_border->GetTransform().GetWorld());
        m_frameBox.min.z = 0.0f;
        m_frameBox.max.z = 1.0f;
    } else if (const cGraphics* graphics = cGraphics::InstancePointer()) {
        m_frameBox = graphics->GetViewportBox();
    }
    AddSound("victory", "victory");
    if (cSceneObject* description = FindChildByPath("border/description")) {
        description->SetProperty("text_id", "minigame\\" + name);
        PutOnPlate(*description);
    }
    m_hasBorder = m_border != nullptr;
}

void cMinigame::Show() {
    SetColor(Color{1.0f, 1.0f, 1.0f, 1.0f});
    m_closing = false;
    if (cGamePanel* panel = cGamePanel::GetInstance()) {
        panel->SetHintEnabled(false);
        panel->SetAimLineShown(false);
    }
    m_inputLock = kInputLockSeconds;
    GetMotionController().PlayMotion("start");
    if (cMotionPlayer* player = GetMotionController().GetPlayer()) player->Update(0.0f);
    GetAnimationController().PlayAnimation("start");
    m_result.clear();
    m_victoryDelay = 0.0f;
    m_fillComplete = false;
    m_solved = false;
    SetModal(true);
    // "fill" becomes the current clip without running: the update drives it.
    GetMotionController().PlayMotion("fill");
    GetAnimationController().PlayAnimation("fill");
    GetAnimationController().StopAnimation();
    GetMotionController().StopMotion();
    m_fillTime = 0.0f;
    m_fillLength = std::max(GetMotionController().GetMotionLengthOf("fill"),
                            GetAnimationController().GetAnimationLengthOf("fill"));
    GetAnimationController().SeekAnimationOf("fill", 0.0f);
    GetMotionController().SetMotionTime("fill", 0.0f);
    if (cSceneObject* skip = FindChildByPath("border/skip")) skip->SetEnabled(false);
    cWindow::Show();
}

void cMinigame::Hide() {
    m_closing = true;
    if (cGamePanel* panel = cGamePanel::GetInstance()) panel->SetHintEnabled(true);
    if (cWindow* effect = GetMinigameEffect(); effect && effect->IsVisible()) effect->Hide();
    cWindow::Hide();
    SetModal(false);
}

void cMinigame::OnClosed() {
    if (cGamePanel* panel = cGamePanel::GetInstance()) panel->SetAimLineShown(true);
}

void cMinigame::PreInput() {
    if (const cSceneManager* manager = cSceneManager::InstancePointer()) {
        m_outerPickRay = manager->GetPickRay();
    }
}

void cMinigame::Update(float dt) {
    UpdateNeedCodeReturn();
    cWindow::Update(dt);
    m_inputLock -= dt;
    UpdateFill(dt);
    UpdateCheatKey();
    UpdateOutsideClick();
    UpdateVictory(dt);
}

void cMinigame::UpdateNeedCodeReturn() {
    if (IsEnabled() || IsDialogBusy()) return;
    if (cGamePanel* panel = cGamePanel::GetInstance()) panel->SetTooltip(WString());
    SetEnabled(true);
    SetModal(true);
}

void cMinigame::UpdateFill(float dt) {
    if (m_fillComplete) return;
    m_fillTime += dt;
    // A game without "fill" clips has nothing to seek: its skip button is ready at once.
    if (m_fillLength > 0.0f) {
        GetAnimationController().SeekAnimationOf("fill", m_fillTime / m_fillLength);
        GetMotionController().SetMotionTime("fill", m_fillTime);
    }
    if (m_fillTime < m_fillLength) return;
    m_fillComplete = true;
    GetMotionController().PlayMotion("complete");
    GetAnimationController().PlayAnimation("complete");
    if (cSceneObject* skip = FindChildByPath("border/skip")) skip->SetEnabled(true);
}

void cMinigame::UpdateCheatKey() {
    const cProfileManager* profiles = cProfileManager::InstancePointer();
    const cInputManager* input = cInputManager::InstancePointer();
    if (!profiles || !input || !profiles->GetCheatMode() || !input->IsKeyPressed(kKeySolve)) {
        return;
    }
    m_solved = true;
    m_victoryDelay = 0.0f;
}

void cMinigame::UpdateOutsideClick() {
    const cInputManager* input = cInputManager::InstancePointer();
    if (m_inputLock >= 0.0f || !input || !input->IsMousePressed(0) || !m_hasBorder) return;
    if (IsClickForPanel()) return;
    // A game that is already closing is not hidden a second time.
    if (m_solved || m_closing || IsDialogBusy()) return;
    const cSceneManager* manager = cSceneManager::InstancePointer();
    if (!manager || m_frameBox.IntersectsRay(manager->GetPickRay())) return;
    // A window in front of the game (a box the game asks) takes the click.
    const cSceneObject* front = manager->GetModalObject();
    if (front && !front->IsBelow(this)) return;
    if (!IsCloseButtonHit()) Hide();
}

bool cMinigame::IsPlayingClip() {
    for (cSceneObject* child : GetChildren().GetList()) {
        if (child == m_border || !child->IsVisible()) continue;
        if (child->GetAnimationController().IsAnyAnimationPlaying() ||
            child->GetMotionController().IsAnyMotionPlaying()) {
            return true;
        }
    }
    return false;
}

bool cMinigame::IsCloseButtonHit() {
    if (!m_closeButton || !m_closeButton->GetTransform().IsWorldInvertible()) return false;
    const Matrix& inverse = m_closeButton->GetTransform().GetInverseWorld();
    Vec3 origin;
    Vec3 end;
    TransformPoint(origin, m_outerPickRay.origin, inverse);
    TransformPoint(end, m_outerPickRay.origin + m_outerPickRay.direction, inverse);
    return m_closeButton->HitTestVisual({origin, end - origin});
}

void cMinigame::UpdateVictory(float dt) {
    if (!m_solved) return;
    m_victoryDelay -= dt;
    if (m_closing || !IsVictoryEffectIdle() || m_victoryDelay >= 0.0f) return;
    m_result = "win";
    Hide();
}

void cMinigame::CollectDrawables(cDrawList& list, const cCamera*& camera) {
    if (!m_border) {
        cSceneObject::CollectDrawables(list, camera);
        return;
    }
    const cCamera* outer = camera;
    const bool visible = m_border->IsVisible();
    const bool backdropVisible = m_backdrop && m_backdrop->IsVisible();
    m_border->SetVisible(false);
    if (m_backdrop) m_backdrop->SetVisible(false);
    cSceneObject::CollectDrawables(list, camera);
    camera = outer;
    m_border->SetVisible(visible);
    if (m_backdrop) m_backdrop->SetVisible(backdropVisible);
    if (GetTransform().GetWorldColor().a <= 0.0001f) return;
    // The backdrop and the frame are collected through the camera the game was met with: the
    // backdrop lies behind the content (the draw list sorts it by depth) and fills the frame
    // wherever the game's own camera clips its drawing; the frame lies over everything.
    if (backdropVisible && !m_backdrop->IsSkipDrawOnce())
        m_backdrop->CollectDrawables(list, camera);
    if (visible && !m_border->IsSkipDrawOnce()) m_border->CollectDrawables(list, camera);
}

void cMinigame::OnCloseClicked(cSceneObject*) {
    Hide();
}

void cMinigame::OnSkipClicked(cSceneObject*) {
    m_result = "win";
    Hide();
}

void cMinigame::ShowNeedCodePhrase(const std::string& locationName, const std::string&) {
    if (g_dialogManager) g_dialogManager->StartDialog(locationName, "need_code", kUnderBar);
    SetEnabled(false);
    SetModal(false);
}

void cMinigame::SetSolved(float victoryDelay) {
    m_solved = true;
    m_victoryDelay = victoryDelay;
}

void cMinigame::SetSolvedQuietly(float victoryDelay) {
    ShowVictory();
    SetSolved(victoryDelay);
}

void cMinigame::ShowVictory() {
    m_result = "win";
    cWindow* effect = GetMinigameEffect();
    if (!effect) return;
    PlaceMinigameEffect(cPanelTooltip::CursorClearance(panel_scene::CursorPosition()));
    effect->Show();
}

void cMinigame::AddSound(const std::string& key, const std::string& soundName) {
    m_sounds[key].Load(soundName);
}

float cMinigame::PlaySound(const std::string& key, bool loop, bool restart) {
    if (key == "victory") ShowVictory();
    const ResourceHandle<cSoundResource>& sound = m_sounds[key];
    if (!sound) return 0.0f;
    cSoundPlayer* player = cSoundPlayer::Instance();
    if (!restart && player->IsAudible(sound)) return 0.0f;
    player->Play(sound, loop);
    return sound->decoder ? sound->decoder->GetLength() : 0.0f;
}

void cMinigame::FadeOutSound(const std::string& key, float seconds) {
    const ResourceHandle<cSoundResource>& sound = m_sounds[key];
    if (sound) cSoundPlayer::Instance()->FadeOut(sound, seconds);
}

bool cMinigame::IsSoundPlaying(const std::string& key) const {
    const auto found = m_sounds.find(key);
    if (found == m_sounds.end() || !found->second) return false;
    const cSoundPlayer* player = cSoundPlayer::InstancePointer();
    return player && player->IsPlaying(found->second);
}

cSceneObject* cMinigame::FindPart(const std::string& path) const {
    cSceneObject* part = FindChildByPath(path);
    if (!part) LOG_WARNING("Minigame '%s' has no '%s'", GetName().c_str(), path.c_str());
    return part;
}
