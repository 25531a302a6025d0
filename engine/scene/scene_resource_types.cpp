/*
 * Plugs the scene's resources into the resource manager by giving it a creator for each type word,
 * and hands cMotionController a function that finds a motion by name and wraps it in a player.
 */
#include "scene/scene_resource_types.h"

#include <memory>

#include "core/resources/resource_manager.h"
#include "scene/motion_controller.h"
#include "scene/motion_resource.h"
#include "scene/scene_object.h"
#include "scene/scene_resource.h"

namespace {

// A missing motion gives a player without resource, which plays nothing.
std::unique_ptr<cMotionPlayer> CreateMotionPlayer(const std::string& motion, cSceneObject& owner) {
    // The player keeps to the owner's transform by address; that address is stable because scene
    // objects cannot be copied.
    return std::make_unique<cMotionPlayer>(&owner.GetTransform(),
                                           cResourceManager::Instance()->GetMotion(motion));
}

}  // namespace

void RegisterSceneResourceTypes() {
    cResourceManager* manager = cResourceManager::Instance();
    manager->RegisterType(cSceneResource::kLookupWord, CreateResourceOf<cSceneResource>);
    manager->RegisterType(cMotionResource::kLookupWord, CreateResourceOf<cMotionResource>);
    manager->RegisterExtension("motion", cMotionResource::kLookupWord);
    cMotionController::SetPlayerCreator(&CreateMotionPlayer);
}
