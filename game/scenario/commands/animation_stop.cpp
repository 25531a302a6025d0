/*
 * Stops the named clip in both the animation and the motion controller, or, when the name is
 * empty, uses their calls that take no name.
 */
#include "game/scenario/commands/animation_stop.h"

#include "game/scenario/scenario_host.h"
#include "scene/scene_object.h"

void cAnimationStop::Start() {
    cSceneObject& location = GetOwner().GetLocationObject();
    if (m_clip.empty()) {
        location.GetAnimationController().StopAnimation();
        location.GetMotionController().StopMotion();
        return;
    }
    location.GetAnimationController().StopAnimationOf(m_clip);
    location.GetMotionController().StopMotionOf(m_clip);
}
