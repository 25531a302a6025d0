/*
 * Start runs Prepare once, then Apply on each resolved object in item order; a name listed twice
 * is applied twice.
 */
#include "game/scenario/commands/object_command.h"

void cObjectCommand::Start() {
    Prepare();
    for (size_t i = 0; i < m_names.size(); ++i) {
        if (cSceneObject* object = ResolveObject(i)) Apply(*object);
    }
}
