/*
 * Supplies the scene with its pick ray and its camera: PreInput casts the cursor through the
 * camera.
 */
#include "scene/widgets/camera_object.h"

#include "core/input/input_manager.h"
#include "scene/scene_manager.h"

void cCameraObject::PreInput() {
    cSceneManager* manager = cSceneManager::InstancePointer();
    const cInputManager* input = cInputManager::InstancePointer();
    if (!manager || !input) return;
    const InputVector& cursor = input->GetMousePosition();
    const Viewport screen{0, 0, kScreenWidth, kScreenHeight, 0.0f, 1.0f};
    const std::optional<Ray> ray =
        m_camera.ScreenToRay({cursor.x, cursor.y, 0.0f}, GetTransform().GetWorld(), screen);
    // Without a ray the manager is not called.
    if (ray) manager->SetPickRay(*ray);
}

void cCameraObject::CollectDrawables(cDrawList& list, const cCamera*& camera) {
    // Set before the base call, which then collects with this camera; the reference also carries
    // it back to the caller.
    camera = &m_camera;
    cSceneObject::CollectDrawables(list, camera);
}
