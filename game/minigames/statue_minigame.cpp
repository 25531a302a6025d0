/*
 * Turns clicks on the parts below "body" into an ordered sequence. ProcessInput finds the part
 * with FindHitPart, asks MayTurn, and calls Turn or Refuse. Turn records the part in m_states, and
 * the one that completes the set raises m_allInPlace; from then on Update opens the doors and
 * later solves the game, each step waiting until no clip plays.
 */
#include "game/minigames/statue_minigame.h"

#include <algorithm>
#include <array>

#include "core/input/input_manager.h"
#include "core/log.h"

namespace {

constexpr std::array<const char*, 5> kFeathers = {"1_pero", "2_pero", "3_pero", "4_pero", "5_pero"};
constexpr std::array<const char*, 8> kParts = {"1_pero", "2_pero", "3_pero", "4_pero",
                                               "5_pero", "head",   "l_arm",  "r_arm"};

bool IsFeather(const std::string& part) {
    return std::find(kFeathers.begin(), kFeathers.end(), part) != kFeathers.end();
}

}  // namespace

cStatueMinigame::cStatueMinigame(cSceneObject* parent) : cMinigame("statue", parent) {
    m_body = FindChild("body");
    if (!m_body) LOG_WARNING("Minigame 'statue': the scene has no 'body'; no part can turn");
    AddSound("stone_take", "stone_take");
    AddSound("error", "error");
}

void cStatueMinigame::Show() {
    cMinigame::Show();
    m_refused.End();
    m_states.clear();
    m_allInPlace = false;
    m_doorsOpened = false;
}

bool cStatueMinigame::IsTurned(const std::string& part) const {
    const auto found = m_states.find(part);
    return found != m_states.end() && found->second == kTurned;
}

// The node passed in is not tested itself, so "body" is never the part hit. A child that misses is
// still searched below.
cSceneObject* cStatueMinigame::FindHitPart(cSceneObject* node) {
    for (cSceneObject* child : node->GetChildren().GetList()) {
        Ray ray;
        if (child->GetLocalPickRay(ray) && child->HitTestVisual(ray)) return child;
        if (cSceneObject* below = FindHitPart(child)) return below;
    }
    return nullptr;
}

// With four feathers turned the head is refused; the fifth frees it. Once the head is turned the
// arms may go in either order. A name that is neither feather nor head comes under the arms' rule.
bool cStatueMinigame::MayTurn(const std::string& part) {
    const bool headDone = IsDone("head");
    if (part == "head") {
        return !headDone && std::all_of(kFeathers.begin(), kFeathers.end(),
                                        [this](const char* feather) { return IsDone(feather); });
    }
    if (IsFeather(part)) return !headDone && !IsDone(part);
    return headDone && !IsDone(part);
}

void cStatueMinigame::Turn(cSceneObject* part) {
    const std::string clip = part->GetName() + "_" + kTurned;
    part->GetAnimationController().PlayAnimation(clip);
    part->GetMotionController().PlayMotion(clip);
    // A part without the motion plays its animation but stays where it was.
    if (!part->GetMotionController().IsMotionPlaying(clip)) return;
    PlaySound("stone_take", false, true);
    // Recorded after the check above, so a part whose motion did not start can be clicked again.
    m_states[part->GetName()] = kTurned;
    m_allInPlace = std::all_of(kParts.begin(), kParts.end(),
                               [this](const char* name) { return IsDone(name); });
}

void cStatueMinigame::Refuse(cSceneObject* part) {
    PlaySound("error", false, true);
    const std::string clip =
        part->GetName() + (IsDone(part->GetName()) ? kRefusedAtHome : kRefused);
    part->GetAnimationController().PlayAnimation(clip);
    part->GetMotionController().PlayMotion(clip);
    // The shake is over within a slow machine's frame or two; the red stays to be seen.
    m_refused.Start(part);
}

bool cStatueMinigame::ProcessInput() {
    const cInputManager* input = cInputManager::InstancePointer();
    if (IsSolved() || !input || IsPlayingClip() || !input->IsMousePressed(0) || !m_body) {
        return false;
    }
    cSceneObject* part = FindHitPart(m_body);
    if (!part) return false;
    // A click that meets no part has returned by now and leaves the red standing; otherwise the
    // old tint ends before Refuse can start another.
    m_refused.End();
    if (MayTurn(part->GetName())) {
        Turn(part);
    } else {
        Refuse(part);
    }
    return false;
}

void cStatueMinigame::Update(float dt) {
    cMinigame::Update(dt);
    m_refused.Update(dt);
    if (!m_allInPlace || IsPlayingClip()) return;
    // Doors and victory take separate updates: the flag is set in the first, and the clip check
    // above holds the second back while a clip plays.
    if (!m_doorsOpened) {
        GetMotionController().PlayMotion("open_doors");
        GetAnimationController().PlayAnimation("open_doors");
        m_doorsOpened = true;
    } else if (!IsSolved()) {
        SetSolved(PlaySound("victory", false, true));
    }
}
