/*
 * Supplies the test for one object; cObjectCondition forms the result.
 */
#include "game/scenario/commands/is_enabled.h"

#include "scene/scene_object.h"

bool cIsEnabled::Test(const cSceneObject& object) const { return object.IsEnabled(); }
