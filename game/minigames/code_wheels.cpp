/*
 * Turns the number wheels of a code panel and reads the numbers off them. The only state is the
 * list of wheel objects filled by Collect; the number itself lives in the name of each wheel's
 * current motion clip. Turn plays the clip of the next number, and GetValues later reads that same
 * name back.
 */
#include "game/minigames/code_wheels.h"

#include <cstdlib>

#include "core/input/input_manager.h"
#include "core/log.h"
#include "game/minigames/minigame.h"
#include "game/minigames/minigame_hits.h"

int ShownWheelNumber(const std::string& clipName) {
    // A bare "hit" gives 0 as well, since no digits follow; "hit10" gives 10.
    if (clipName.rfind("hit", 0) != 0) return 0;
    return std::atoi(clipName.c_str() + 3);
}

bool FindWindowBox(const cMinigame& game, const std::string& name, BoundingBox& box) {
    cSceneObject* window = game.FindChild(name);
    if (!window) {
        LOG_WARNING("Code panel \"%s\" has no window \"%s\"; a click anywhere stays in it",
                    game.GetName().c_str(), name.c_str());
        return false;
    }
    // The bounds are in the window's own space; its world matrix carries them to where the window
    // stands.
    box = window->GetLocalBounds();
    box.Transform(window->GetTransform().GetWorld());
    box.min.z = 0.0f;
    box.max.z = 1.0f;
    return true;
}

void cCodeWheels::Collect(const cMinigame& game) {
    game.FindNumberedChildren(m_wheels, "vall_", 1);
    if (m_wheels.size() != kWheels) {
        LOG_WARNING("Code panel \"%s\" has %zu wheels; its code is read from %zu",
                    game.GetName().c_str(), m_wheels.size(), kWheels);
    }
}

bool cCodeWheels::TurnHitWheel(cMinigame& game) {
    const cInputManager* input = cInputManager::InstancePointer();
    if (!input || !input->IsMousePressed(0)) return false;
    for (size_t i = 0; i < m_wheels.size(); ++i) {
        if (!minigame_hits::IsHit(m_wheels[i])) continue;
        Turn(game, i);
        return true;
    }
    return false;
}

cCodeWheels::Values cCodeWheels::GetValues() const {
    Values values{-1, -1, -1};
    // A wheel past the third turns but is not part of the code.
    for (size_t i = 0; i < kWheels && i < m_wheels.size(); ++i) {
        const int shown =
            ShownWheelNumber(m_wheels[i]->GetMotionController().GetCurrentMotionName());
        // A number outside 1 to 10 leaves the -1, which matches no code made of wheel numbers.
        if (shown >= 1 && shown <= kNumbers) values[i] = shown;
    }
    return values;
}

void cCodeWheels::Turn(cMinigame& game, size_t index) {
    cSceneObject* wheel = m_wheels[index];
    const int shown = ShownWheelNumber(wheel->GetMotionController().GetCurrentMotionName());
    // A clip of no number on the wheel's scale starts it again at 1.
    const int next = shown >= 1 && shown < kNumbers ? shown + 1 : 1;
    game.PlaySound("roll", false, true);
    // After "hit3" comes "hit4"; after "hit10", or with no numbered clip, comes "hit1".
    wheel->GetMotionController().PlayMotion("hit" + std::to_string(next));
}
