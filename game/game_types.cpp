/*
 * Adds the game's three scene types to the scene manager's table; call order decides their
 * indices, so a new type belongs after the last.
 */
#include "game/game_types.h"

#include "game/location/character.h"
#include "game/location/light_object.h"
#include "game/panel/inventory_cell.h"
#include "scene/scene_manager.h"
#include "scene/scene_types.h"

void RegisterGameObjectTypes() {
    cFactory& table = cSceneManager::Instance()->GetTypeTable();
    table.Register("light", &SceneTypeCreator<cLightObject>);
    table.Register("inventory", &SceneTypeCreator<cInventoryCell>);
    table.Register("character", &SceneTypeCreator<cCharacter>);
}
