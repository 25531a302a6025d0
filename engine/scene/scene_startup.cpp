/*
 * Brings up the scene manager and registers the engine's object and resource types.
 */
#include "scene/scene_startup.h"

#include "core/text/text_resource.h"
#include "graphics/graphics.h"
#include "scene/cursor_resource.h"
#include "scene/scene_manager.h"
#include "scene/scene_resource_types.h"
#include "scene/scene_types.h"
#include "sound/sound_resource.h"

cSceneManager* StartScene() {
    cSceneManager* scene = cSceneManager::Instance();
    scene->SetCameraTarget(cGraphics::InstancePointer());
    return scene;
}

void RegisterEngineTypes() {
    // These types must enter the table before the game's: compiled scenes store their indices,
    // which an earlier entry would shift.
    RegisterEngineSceneTypes(cSceneManager::Instance()->GetTypeTable());
    RegisterSceneResourceTypes();
    RegisterCursorResourceType();
    RegisterTextResourceType();
    RegisterSoundResourceType();
    RegisterGraphicsResourceTypes();
}
