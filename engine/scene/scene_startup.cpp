#include "scene/scene_startup.h"

#include "graphics/graphics.h"
#include "scene/scene_manager.h"

cSceneManager* StartScene() {
    cSceneManager* scene = cSceneManager::Instance();
    scene->SetCameraTarget(cGraphics::InstancePointer());
    return scene;
}
