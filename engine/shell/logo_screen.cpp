/*
 * Runs one logo on the window states while Update counts the guard time down. A click calls Hide
 * and then moves the disappear clips to the mirrored position. SetState does the handover: the
 * next window is shown when the fade begins and gets "logo_end" "true" once this one has closed,
 * so the two overlap.
 */
#include "shell/logo_screen.h"

#include <algorithm>

#include "core/input/input_manager.h"
#include "graphics/math/matrix.h"
#include "shell/message_boxes.h"
#include "shell/shell_scene.h"

namespace {

// Clicks in the first moments of a logo are the tail of an earlier click.
constexpr float kGuardTime = 0.3f;
constexpr float kLogoDepth = -1000.0f;

}  // namespace

cLogoScreen::cLogoScreen(const std::string& sceneName, cWindow* next)
    : cWindow(sceneName, nullptr, true), m_next(next), m_guardTime(kGuardTime) {
    ApplySceneResource(*this, sceneName);
    // The main menu binds this property and holds back its name prompt while it is false.
    if (m_next) m_next->SetProperty("logo_end", "false");
    Matrix local;
    MakeTranslationMatrix(local, Vec3(0.0f, 0.0f, kLogoDepth));
    GetTransform().SetLocal(local);
}

void cLogoScreen::Update(float dt) {
    cWindow::Update(dt);
    m_guardTime -= dt;
}

bool cLogoScreen::ProcessInput() {
    const int state = GetState();
    if (m_guardTime >= 0.0f || state == kDisappear || state == kClosed) return false;
    if (!cInputManager::Instance()->IsMousePressed(0)) return false;
    cAnimationController& animations = GetAnimationController();
    cMotionController& motions = GetMotionController();
    // Times and lengths are read before Hide, which starts other clips on the same controllers.
    const float time = std::max(animations.GetAnimationTime(), motions.GetMotionTime());
    const float length = std::max(animations.GetAnimationLength(), motions.GetMotionLength());
    Hide();
    // With nothing playing the disappearance starts at its beginning, as after a whole clip.
    const float rest = length > 0.0f ? 1.0f - time / length : 0.0f;
    // For a click 1.5 s into a 2 s clip, rest is 0.25: the animation is sought to that fraction,
    // and with a disappear length of 4 s the motion starts at 1 s.
    animations.SeekAnimation(rest);
    const float disappearLength =
        std::max(animations.GetAnimationLength(), motions.GetMotionLength());
    motions.SetMotionTime("disappear", rest * disappearLength);
    return false;
}

void cLogoScreen::SetState(int state) {
    cWindow::SetState(state);
    if (state == kDisappear && m_next) m_next->Show();
    if (state == kClosed) {
        if (m_next) m_next->SetProperty("logo_end", "true");
        HideMessageBoxes();
    }
}
