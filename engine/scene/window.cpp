/*
 * Runs a window through appear, working, disappear and closed back to idle. Show and Hide enter
 * the cycle through SetState, which does the work of entering a state, such as starting its clip;
 * Update then asks the test for the current state and moves on when it is done.
 */
#include "scene/window.h"

#include "scene/scene_manager.h"
#include "sound/sound_player.h"

namespace {

cSceneObject* ParentFor(cSceneObject* parent, bool attachToRoot) {
    if (parent || !attachToRoot) return parent;
    // The scene manager is needed only here: a given parent wins, and without attachToRoot the
    // window stays parentless.
    return cSceneManager::Instance()->GetRoot();
}

}  // namespace

cWindow::cWindow(const std::string& name, cSceneObject* parent, bool attachToRoot)
    : cSceneObject(name, ParentFor(parent, attachToRoot)) {
    SetVisible(false);
    SetSkipDrawOnce(false);
}

void cWindow::Update(float dt) {
    cSceneObject::Update(dt);
    switch (m_state) {
        case kAppear:
            if (IsAppearDone(dt)) SetState(kWorking);
            break;
        case kWorking:
            if (IsWorkingDone(dt)) SetState(kDisappear);
            break;
        case kDisappear:
            if (IsDisappearDone(dt)) SetState(kClosed);
            break;
        case kClosed:
            // Closed stays readable until the next update, then the window rests in idle.
            SetState(kIdle);
            break;
        default:
            break;
    }
}

bool cWindow::IsAppearDone(float) {
    return !(m_clipStarted && IsAnimating());
}

bool cWindow::IsWorkingDone(float) {
    // Without a "working" clip the window stays open until Hide; with one, it closes by itself
    // when the clip ends.
    return m_clipStarted && !IsAnimating();
}

bool cWindow::IsDisappearDone(float) {
    if (!m_clipStarted) return true;
    // Asks for this clip by name, so another animation still running does not hold the window
    // open.
    return !GetAnimationController().IsAnimationPlaying("disappear") &&
           !GetMotionController().IsMotionPlaying("disappear");
}

void cWindow::SetState(int state) {
    StoreState(state);
    switch (state) {
        case kIdle:
            SetVisible(false);
            SetSkipDrawOnce(false);
            break;
        case kAppear:
            StartClip("appear");
            break;
        case kWorking:
            StartClip("working");
            break;
        case kDisappear:
            StartClip("disappear");
            break;
        case kClosed:
            SetVisible(false);
            SetSkipDrawOnce(false);
            // No input reaches the objects inside any more, so none of them can give up a
            // modal slot it took, as a slider under the cursor does while the clip plays.
            for (cSceneObject* child : GetChildren().GetList()) {
                cSceneManager::Instance()->DropModalAtOrBelow(child);
            }
            // Comes last, so the hook finds the window hidden and the slots dropped, and a state
            // it sets is not overwritten here.
            OnClosed();
            break;
        default:
            break;
    }
}

void cWindow::Show() {
    PlaySound(m_showSound);
    SetState(kAppear);
}

void cWindow::Hide() {
    PlaySound(m_hideSound);
    SetState(kDisappear);
}

void cWindow::ConnectEvent(const std::string& childPath, const std::string& eventName,
                           EventDelegate delegate) {
    if (cSceneObject* child = FindChildByPath(childPath)) child->SetEvent(eventName, delegate);
}

void cWindow::StartClip(const char* clip) {
    // Read before SetVisible(true), after which a window just shown could not be told from one
    // already visible.
    SetSkipDrawOnce(!IsVisible());
    SetVisible(true);
    GetAnimationController().PlayAnimation(clip);
    GetMotionController().PlayMotion(clip);
    // False when neither controller took up the clip, so appear and disappear then end at the next
    // update instead of waiting.
    m_clipStarted = GetAnimationController().IsAnimationPlaying(clip) ||
                    GetMotionController().IsMotionPlaying(clip);
}

void cWindow::PlaySound(const ResourceHandle<cSoundResource>& sound) {
    // The player is not made for a window that has nothing to play.
    if (sound) cSoundPlayer::Instance()->Play(sound, false);
}
