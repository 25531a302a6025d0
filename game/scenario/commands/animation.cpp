/*
 * Plays one clip through both the animation and the motion controller, and adds it to the freshly
 * cleared wait set only if neither of them loops it.
 */
#include "game/scenario/commands/animation.h"

#include "game/scenario/scenario_host.h"
#include "scene/scene_object.h"

void cAnimation::Start() {
    cScenarioHost& owner = GetOwner();
    cSceneObject& location = owner.GetLocationObject();
    owner.ClearWaitSet();
    cAnimationController& animations = location.GetAnimationController();
    cMotionController& motions = location.GetMotionController();
    animations.PlayAnimation(m_clip);
    motions.PlayMotion(m_clip);
    if (!animations.IsLoopingAnimation(m_clip) && !motions.IsLoopingMotion(m_clip)) {
        owner.AddWaitClip(m_clip);
    }
}
