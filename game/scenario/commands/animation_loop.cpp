/*
 * Starts the clip in both controllers and then marks it as looping in each; the wait set is left
 * as it was.
 */
#include "game/scenario/commands/animation_loop.h"

#include "game/scenario/scenario_host.h"
#include "scene/scene_object.h"

void cAnimationLoop::Start() {
    cSceneObject& location = GetOwner().GetLocationObject();
    location.GetAnimationController().PlayAnimation(m_clip);
    location.GetAnimationController().SetAnimationLoop(m_clip, true);
    location.GetMotionController().PlayMotion(m_clip);
    location.GetMotionController().SetMotionLoop(m_clip, true);
}
