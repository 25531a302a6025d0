/*
 * Supplies the visibility test for one object; cObjectCondition forms the result.
 */
#include "game/scenario/commands/is_visible.h"

#include "scene/scene_object.h"

bool cIsVisible::Test(const cSceneObject& object) const { return object.IsVisible(); }
