/*
 * Reads the cursor from the scene manager's pick ray and makes small changes to scene objects:
 * their clips, world translation and visibility.
 */
#include "game/panel/panel_scene.h"

#include <algorithm>

#include "scene/scene_manager.h"
#include "scene/scene_object.h"

namespace panel_scene {

Vec3 CursorPosition() {
    const Vec3 origin = cSceneManager::Instance()->GetPickRay().origin;
    return {std::clamp(origin.x, 0.0f, kScreenWidth), std::clamp(origin.y, 0.0f, kScreenHeight),
            0.0f};
}

void PlayClip(cSceneObject& object, const std::string& name) {
    object.GetMotionController().PlayMotion(name);
    object.GetAnimationController().PlayAnimation(name);
}

void SetWorldTranslation(cSceneObject& object, const Vec3& at) {
    Matrix world = object.GetTransform().GetWorld();
    // Rows 0 to 2 keep the rotation and scale; row 3 alone, the translation, is replaced.
    world.SetRow(3, at);
    object.GetTransform().SetWorldMatrix(world);
}

void ShowObject(cSceneObject* object) {
    if (!object) return;
    // Tested before SetVisible, so an object already shown loses no frame.
    if (!object->IsVisible()) object->SetSkipDrawOnce(true);
    object->SetVisible(true);
}

}  // namespace panel_scene
