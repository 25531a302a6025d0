/*
 * Plays a film once and closes itself. Show starts the clip and sets the timers, ProcessInput and
 * Update clear the opened flag when the film is to end, and Update turns that into Hide once the
 * window is in kWorking.
 */
#include "game/windows/movie_form.h"

#include <algorithm>

#include "core/input/input_manager.h"
#include "game/windows/window_placement.h"
#include "shell/message_boxes.h"
#include "shell/shell_scene.h"

namespace {

const char kMovie[] = "movie";
constexpr float kClickGuard = 2.0f;
constexpr int kEscape = 1;

}  // namespace

cMovieForm::cMovieForm(const std::string& name, cSceneObject* parent) : cPopupWindow(name, parent) {
    ApplySceneResource(*this, name);
    GetProperties().GetMap().BindBool("notclicked", &m_notClickable);
    m_notClickable = false;
}

void cMovieForm::OnBuilt() {
    SetLayer(40);
}

void cMovieForm::Show() {
    HideMessageBoxes();
    cPopupWindow::Show();
    GetAnimationController().PlayAnimation(kMovie);
    GetMotionController().PlayMotion(kMovie);
    // Checked right after starting: if neither controller plays the clip, the window counts as a
    // still picture, so the timer does not close it and clicks are turned off.
    m_noClip = !GetAnimationController().IsAnimationPlaying(kMovie) &&
               !GetMotionController().IsMotionPlaying(kMovie);
    m_notClickable = m_notClickable || m_noClip;
    SetWorldDepth(*this, -1200.0f);
    // The longer clip decides: 4 s of animation and 6 s of motion keep the film up for 6 s.
    m_remainingTime = std::max(GetAnimationController().GetAnimationLength(),
                               GetMotionController().GetMotionLength());
    m_clickGuard = kClickGuard;
}

void cMovieForm::Update(float dt) {
    cWindow::Update(dt);
    m_remainingTime -= dt;
    m_clickGuard -= dt;
    if (m_remainingTime < 0.0f && !m_noClip) SetOpened(false);
    if (!IsOpened() && GetState() == kWorking) Hide();
}

bool cMovieForm::ProcessInput() {
    if (!(m_clickGuard < 0.0f) || m_notClickable) return false;
    const cInputManager* input = cInputManager::Instance();
    if (input->IsKeyPressed(kEscape) || input->IsMousePressed(0)) SetOpened(false);
    return false;
}

void cMovieForm::Hide() {
    HideMessageBoxes();
    cModalWindow::Hide();
    SetOpened(false);
}

void cMovieForm::SetState(int state) {
    cWindow::SetState(state);
    if (state == kDisappear || state == kClosed) {
        SetOpened(false);
        SetModal(false);
    }
}
