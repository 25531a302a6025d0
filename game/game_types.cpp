#include "game/game_types.h"

#include "game/character.h"
#include "game/inventory_cell.h"
#include "game/light_object.h"
#include "scene/scene_manager.h"
#include "scene/scene_types.h"

void RegisterGameObjectTypes() {
    cFactory& table = cSceneManager::Instance()->GetTypeTable();
    table.Register("light", &SceneTypeCreator<cLightObject>);
    table.Register("inventory", &SceneTypeCreator<cInventoryCell>);
    table.Register("character", &SceneTypeCreator<cCharacter>);
}
