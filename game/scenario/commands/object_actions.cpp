/*
 * Holds the visibility and fade steps that the show commands share, each of them tied to whether
 * the object is visible at the time of the call.
 */
#include "game/scenario/commands/object_actions.h"

#include "game/scenario/scenario_host.h"
#include "scene/scene_object.h"

void RevealObject(cSceneObject& object) {
    // Tested before SetVisible, because afterwards the object would count as visible and the skip
    // would never be set.
    if (!object.IsVisible()) object.SetSkipDrawOnce(true);
    object.SetVisible(true);
}

void ConcealObject(cSceneObject& object) {
    object.SetVisible(false);
    object.SetSkipDrawOnce(false);
}

void FadeObjectIn(cScenarioHost& host, cSceneObject& object) {
    // A visible object starts no fade, so it adds nothing for the script to wait on.
    if (!object.IsVisible()) host.StartFade(&object, 1);
}

void FadeObjectOut(cScenarioHost& host, cSceneObject& object) {
    if (object.IsVisible()) host.StartFade(&object, 0);
}
