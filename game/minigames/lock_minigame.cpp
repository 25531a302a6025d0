/*
 * Lets the player turn a pin and tries its position against a random sweet spot. DragPin turns the
 * cursor's movement into m_rotation and sets the "rotate" clips to match; Try measures the
 * distance to the sweet spot and starts the lock's clip or the shake. From then on Update stops
 * the lock at the angle the try earned, and UpdateTry moves m_tryState on as each clip ends. A
 * failed try goes through shaking and turning back to idle, while an opening one ends in the win.
 */
#include "game/minigames/lock_minigame.h"

#include <cmath>

#include "core/input/input_manager.h"
#include "core/log.h"
#include "game/minigames/turn_math.h"
#include "graphics/math/math_helpers.h"
#include "scene/scene_manager.h"
#include "sound/sound_player.h"

namespace {

// False for a missing object, so a scene without the lever or the lock needs no further checks.
bool IsHit(cSceneObject* object) {
    Ray ray;
    return object && object->GetLocalPickRay(ray) && object->HitTestVisual(ray);
}

}  // namespace

cLockMinigame::cLockMinigame(cSceneObject* parent) : cMinigame("lock", parent) {
    m_pin = FindChild("shpilka");
    m_lock = FindChildByPath("lock_parent/lock");
    m_lever = FindChild("lock_lever");
    if (!m_pin) LOG_WARNING("Lock game: no pin 'shpilka'; it cannot be turned");
    if (!m_lock) LOG_WARNING("Lock game: no 'lock_parent/lock'; nothing can be tried");
    AddSound("rotate", "shpilka_loop");
    AddSound("use", "key_use");
    // The same sound as "rotate", held as a resource because cSoundPlayer is told by it what to
    // stop.
    m_rotateSound.Load("shpilka_loop");
}

// Both positions must lie within 0 to 1. For 0.95 and 0.05 the plain difference is 0.9, but the
// way across the seam is 0.1; the result is at most 0.5.
float cLockMinigame::CircularDistance(float a, float b) {
    const float d = std::fabs(a - b);
    return std::min(d, 1.0f - d);
}

// A distance of 0.03 opens, 0.1 turns the lock part of the way and 0.2 only shakes it.
cLockMinigame::TryState cLockMinigame::TryOutcome(float distance) {
    const float quality = kReach - distance;
    if (quality < 0.0f) return kShaking;
    return quality >= kReach - kOpenDistance ? kOpening : kTurning;
}

void cLockMinigame::Show() {
    cMinigame::Show();
    m_rotation = 0.0f;
    m_dragging = false;
    m_tryState = kIdle;
    // The clips become current without running (the pin's turn drives them); stopping only
    // them leaves the frame's appear running.
    GetAnimationController().PlayAnimation("rotate");
    GetMotionController().PlayMotion("rotate");
    GetMotionController().PlayMotion("rotate_lock");
    GetAnimationController().StopAnimationOf("rotate");
    GetMotionController().StopMotionOf("rotate");
    GetMotionController().StopMotionOf("rotate_lock");
    m_sweetSpot = Random01();
    m_soundTimer = 0.0f;
}

void cLockMinigame::Hide() {
    cMinigame::Hide();
    // The game may close in the middle of a drag, and the looping sound must end with it.
    if (cSoundPlayer* player = cSoundPlayer::InstancePointer()) player->Stop(m_rotateSound);
}

bool cLockMinigame::ProcessInput() {
    const cInputManager* input = cInputManager::InstancePointer();
    const cSceneManager* manager = cSceneManager::InstancePointer();
    // A win leaves m_tryState at kOpening, so the solved lock takes no more input.
    if (!input || !manager || (IsSolved() && m_tryState != kIdle)) return false;
    const Ray& pickRay = manager->GetPickRay();
    if (m_dragging) {
        // The cursor of the release's frame is where the player let go: the pin gets there
        // first.
        DragPin(pickRay);
        if (!input->IsMouseDown(0)) {
            m_dragging = false;
            cSoundPlayer::Instance()->Stop(m_rotateSound);
        }
        return false;
    }
    if (!input->IsMousePressed(0)) return false;
    // The pin is tested first, so where it covers the lock a press turns it instead of trying it.
    if (IsHit(m_pin)) {
        m_dragging = m_grip.Take(*m_pin, pickRay);
    } else if (IsHit(m_lock) || IsHit(m_lever)) {
        Try();
    }
    return false;
}

void cLockMinigame::DragPin(const Ray& pickRay) {
    const float turn = m_grip.Follow(pickRay);
    if (turn == 0.0f) {
        // The sound outlasts a short pause of the hand: every turn renews m_soundTimer, and the
        // loop stops only when that has run out.
        if (m_soundTimer < 0.0f) cSoundPlayer::Instance()->Stop(m_rotateSound);
        return;
    }
    if (!IsSoundPlaying("rotate")) PlaySound("rotate", true, true);
    m_rotation = WrapTurn(m_rotation + turn, 1.0f);
    GetAnimationController().SeekAnimationOf("rotate", m_rotation);
    // The animation takes a fraction, the motion a time, so the fraction is scaled by the clip's
    // length.
    GetMotionController().SetMotionTime(
        "rotate", m_rotation * GetMotionController().GetMotionLengthOf("rotate"));
    m_soundTimer = kSoundHold;
}

void cLockMinigame::Try() {
    GetMotionController().PlayMotion("push");
    GetAnimationController().PlayAnimation("push");
    PlaySound("use", false, true);
    const float length = GetMotionController().GetMotionLengthOf("rotate");
    // Without the pin's clip the pin stands where the player turned it.
    const float position =
        length > 0.0f ? GetMotionController().GetMotionTimeOf("rotate") / length : m_rotation;
    const float distance = CircularDistance(position, m_sweetSpot);
    m_quality = kReach - distance;
    const TryState outcome = TryOutcome(distance);
    if (outcome == kShaking) {
        // Out of reach the lock's clip is not started; the try goes straight to the shake.
        GetMotionController().PlayMotion("shake");
        m_tryState = kShaking;
        return;
    }
    // An earlier failed try left the clip running backwards.
    GetMotionController().SetMotionForward("rotate_lock", true);
    GetMotionController().ResumeMotion("rotate_lock");
    // Every opening try earns the full turn. At a distance of 0.03 the quality would be 0.12 and
    // the lock would stop at 0.2 of its clip, short of kOpenTurn.
    if (outcome == kOpening) m_quality = kReach;
    m_tryState = outcome;
}

float cLockMinigame::LockTurn() {
    const float length = GetMotionController().GetMotionLengthOf("rotate_lock");
    // A lock without its clip has nowhere to turn: it counts as turned as far as it goes.
    return length > 0.0f ? GetMotionController().GetMotionTimeOf("rotate_lock") / length : 1.0f;
}

void cLockMinigame::Update(float dt) {
    cMinigame::Update(dt);
    m_soundTimer -= dt;
    // The limit grows with the quality: at a distance of 0.1 it is 0.05 / 0.15 * 0.25, about 0.083
    // of the clip. Turning back is left out because it starts at that limit and would be stopped
    // at once.
    if (m_tryState != kTurningBack && GetMotionController().IsMotionPlaying("rotate_lock") &&
        LockTurn() >= m_quality / kReach * kOpenTurn) {
        GetMotionController().StopMotionOf("rotate_lock");
    }
    // Runs after the stop above, so the state moves on in the same frame.
    UpdateTry();
}

void cLockMinigame::UpdateTry() {
    cMotionController& motions = GetMotionController();
    switch (m_tryState) {
        case kTurning:
            // The clip ends when Update stops it at its limit, and the shake follows.
            if (motions.IsMotionPlaying("rotate_lock")) return;
            motions.PlayMotion("shake");
            m_tryState = kShaking;
            return;
        case kShaking:
            if (motions.IsMotionPlaying("shake")) return;
            // The same clip run backwards takes the lock home.
            motions.SetMotionForward("rotate_lock", false);
            motions.ResumeMotion("rotate_lock");
            m_tryState = kTurningBack;
            return;
        case kTurningBack:
            if (!motions.IsMotionPlaying("rotate_lock")) m_tryState = kIdle;
            return;
        case kOpening:
            // The state stays kOpening after the win, so the check for solved keeps the victory
            // sound from starting again each frame.
            if (!IsSolved() && !motions.IsMotionPlaying("rotate_lock")) {
                SetSolved(PlaySound("victory", false, true));
            }
            return;
        default:
            return;
    }
}
