/*
 * Runs a lock of turning wheels. A left press turns at most one wheel and then compares the
 * positions with the targets; Update waits for the clips and takes the lock through opening to
 * victory. A wheel's position is not stored as a number but read back from the name of the last
 * clip Turn gave it, so those names must keep the form "hit" plus digits.
 */
#include "game/minigames/bag_minigame.h"

#include <cstdlib>

#include "core/input/input_manager.h"
#include "core/log.h"
#include "game/minigames/minigame_hits.h"

cBagMinigame::cBagMinigame(cSceneObject* parent) : cMinigame("bag", parent) {
    for (size_t i = 0; i < kWheelNames.size(); ++i) {
        if (cSceneObject* wheel = FindChild(kWheelNames[i])) {
            m_wheels.push_back({wheel, kCombination[i]});
        } else {
            // The lock opens on the wheels it has.
            LOG_WARNING("The bag has no wheel \"%s\"", kWheelNames[i]);
        }
    }
    AddSound("roll", "roll");
}

void cBagMinigame::Show() {
    cMinigame::Show();
    m_wheelClips.clear();
    m_matched = false;
    m_opened = false;
}

int cBagMinigame::GetPosition(const std::string& wheel) const {
    const auto found = m_wheelClips.find(wheel);
    // A wheel with no entry stands at 6; "hit4" read past its three letters gives 4.
    return found == m_wheelClips.end() ? kPositions : std::atoi(found->second.c_str() + 3);
}

bool cBagMinigame::ProcessInput() {
    const cInputManager* input = cInputManager::InstancePointer();
    if (IsSolved() || !input || !input->IsMousePressed(0)) return false;
    for (const Wheel& wheel : m_wheels) {
        if (!minigame_hits::IsHit(wheel.object)) continue;
        Turn(wheel.object);
        break;
    }
    m_matched = IsMatching();
    return false;
}

void cBagMinigame::Turn(cSceneObject* wheel) {
    PlaySound("roll", false, true);
    const int position = GetPosition(wheel->GetName());
    // From 6 the next is 1, so a target of 3 takes three clicks from the start: 1, 2, 3.
    const std::string clip = "hit" + std::to_string(position >= kPositions ? 1 : position + 1);
    m_wheelClips[wheel->GetName()] = clip;
    wheel->GetAnimationController().PlayAnimation(clip);
    wheel->GetMotionController().PlayMotion(clip);
}

bool cBagMinigame::IsMatching() const {
    for (const Wheel& wheel : m_wheels) {
        if (GetPosition(wheel.object->GetName()) != wheel.target) return false;
    }
    return true;
}

void cBagMinigame::Update(float dt) {
    cMinigame::Update(dt);
    // Each stage waits here: the last turn ends before "open" starts, and "open" ends before the
    // victory.
    if (!m_matched || IsPlayingClip()) return;
    if (!m_opened) {
        GetMotionController().PlayMotion("open");
        GetAnimationController().PlayAnimation("open");
        m_opened = true;
    } else if (!IsSolved()) {
        SetSolved(PlaySound("victory", false, true));
    }
}
