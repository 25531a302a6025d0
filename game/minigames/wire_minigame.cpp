/*
 * Counts clicks and plays a hit and a break clip for each. ProcessInput starts the hit and sets
 * m_cutPending, Update starts the matching break once, and the win follows when enough cuts are
 * made and the clips have ended.
 */
#include "game/minigames/wire_minigame.h"

#include <algorithm>
#include <string>

#include "core/input/input_manager.h"

cWireMinigame::cWireMinigame(cSceneObject* parent) : cMinigame("wire", parent) {
    AddSound("metal_cut", "metal_cut");
}

void cWireMinigame::Show() {
    cMinigame::Show();
    m_cuts = 0;
    m_cutPending = false;
}

bool cWireMinigame::ProcessInput() {
    const cInputManager* input = cInputManager::InstancePointer();
    // A click during a running clip is ignored, so m_cuts still names the hit that its break
    // belongs to.
    if (IsSolved() || !input || IsPlayingClip() || !input->IsMousePressed(0)) return false;
    ++m_cuts;
    const std::string hit = "hit" + std::to_string(m_cuts);
    GetMotionController().PlayMotion(hit);
    GetAnimationController().PlayAnimation(hit);
    m_cutPending = true;
    return false;
}

void cWireMinigame::Update(float dt) {
    cMinigame::Update(dt);
    if (m_cutPending) {
        // The clip is started in both controllers, so the larger time and length serve whichever
        // of them plays it.
        const float time = std::max(GetAnimationController().GetAnimationTime(),
                                    GetMotionController().GetMotionTime());
        const float length = std::max(GetAnimationController().GetAnimationLength(),
                                      GetMotionController().GetMotionLength());
        // Without a playing "hit" clip there is no middle to pass, so no break follows.
        if (length > 0.0f && time / length > 0.5f) {
            PlaySound("metal_cut", false, true);
            const std::string cut = "break" + std::to_string(m_cuts);
            GetMotionController().PlayMotion(cut);
            GetAnimationController().PlayAnimation(cut);
            m_cutPending = false;
        }
    }
    // The count reaches three at the click itself, so the wait for the clips lets the last hit and
    // break finish first.
    if (m_cuts >= kCutsToWin && !IsPlayingClip() && !IsSolved()) SetSolvedQuietly(kVictoryDelay);
}
