/*
 * Follows an object's visual to its model controller, model and first material for that material's
 * first texture name; a gap anywhere on the way, a null object included, gives an empty string.
 */
#include "game/minigames/support/drawn_texture.h"

#include "graphics/model/model.h"
#include "graphics/model/model_controller.h"
#include "scene/object_visual.h"
#include "scene/scene_object.h"

std::string DrawnTexture(const cSceneObject* object) {
    const cObjectVisual* visual = object ? object->GetVisual() : nullptr;
    const cModelController* controller = visual ? visual->GetModelController() : nullptr;
    const cModel* model = controller ? controller->GetModel() : nullptr;
    if (!model || model->materials.empty() || model->materials[0].textureNames.empty()) return "";
    return model->materials[0].textureNames[0];
}
