#include "game/minigames/bag_minigame.h"

#include <cstdlib>

#include "core/input/input_manager.h"
#include "core/log.h"
#include "game/minigames/minigame_hits.h"

namespace {

struct WheelSetting {
    const char* name;
    int target;
};

// The wheels in their order (there is no "code_5") and the combination.
constexpr WheelSetting kCombination[] = {{"code_1", 3}, {"code_2", 1}, {"code_3", 4},
                                         {"code_4", 1}, {"code_6", 5}, {"code_7", 2}};

}  // namespace

cBagMinigame::cBagMinigame(cSceneObject* parent) : cMinigame("bag", parent) {
    for (const WheelSetting& setting : kCombination) {
        if (cSceneObject* wheel = FindChild(setting.name)) {
            m_wheels.push_back({wheel, setting.target});
        } else {
            // The lock opens on the wheels it has.
            LOG_WARNING("The bag has no wheel \"%s\"", setting.name);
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

bool cBagMinigame::IsPlayingClip() {
    return GetAnimationController().IsAnyAnimationPlaying() ||
           GetMotionController().IsAnyMotionPlaying();
}

void cBagMinigame::Update(float dt) {
    cMinigame::Update(dt);
    if (!m_matched || IsPlayingClip()) return;
    if (!m_opened) {
        GetMotionController().PlayMotion("open");
        GetAnimationController().PlayAnimation("open");
        m_opened = true;
    } else if (!IsSolved()) {
        SetSolved(PlaySound("victory", false, true));
    }
}
