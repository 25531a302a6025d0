#include "game/scenario/commands/all_but_command.h"

#include <vector>

#include "game/scenario/scenario_host.h"
#include "scene/scene_object.h"

void cAllButCommand::Start() {
    Prepare();
    // A copy: applying may change what the location counts as clickable.
    const std::vector<cSceneObject*> objects = GetOwner().GetClickableObjects();
    for (cSceneObject* object : objects) {
        if (object->GetProperty("ispy") == "true" || object->GetProperty("ignore") == "true") {
            continue;
        }
        if (!IsListed(object->GetName())) Apply(*object);
    }
}
