#include "scene/scene_types.h"

#include "scene/scene_object.h"
#include "scene/widgets/button.h"
#include "scene/widgets/button_text.h"
#include "scene/widgets/checkbox.h"
#include "scene/widgets/edit_box.h"
#include "scene/widgets/flash.h"
#include "scene/widgets/geometry_object.h"
#include "scene/widgets/menu_item.h"
#include "scene/widgets/render_target_object.h"
#include "scene/widgets/slider.h"
#include "scene/widgets/text_object.h"

namespace {

struct SceneType {
    const char* name;
    cFactory::Creator creator;
};

// Types whose classes the widget code has not brought in yet are built as plain objects, so
// every index already has its place.
constexpr cFactory::Creator kPlain = &SceneTypeCreator<cSceneObject>;

// Compiled scene files store these indices, so this order is part of their format: new types
// go after the last one, never between. Camera and vertex-buffer objects are made by code
// only and have no entry.
const SceneType kEngineTypes[] = {
    {"object", &SceneTypeCreator<cSceneObject>},
    {"geometry", &SceneTypeCreator<cGeometryObject>},
    {"button", &SceneTypeCreator<cButton>},
    {"text", &SceneTypeCreator<cTextObject>},
    {"flash", &SceneTypeCreator<cFlash>},
    {"slider", &SceneTypeCreator<cSlider>},
    {"checkbox", &SceneTypeCreator<cCheckbox>},
    {"render_target", &SceneTypeCreator<cRenderTargetObject>},
    {"psystem", kPlain},
    {"editbox", &SceneTypeCreator<cEditBox>},
    {"button_text", &SceneTypeCreator<cButtonText>},
    {"menu_item", &SceneTypeCreator<cMenuItem>},
};

}  // namespace

void RegisterEngineSceneTypes(cFactory& table) {
    for (const SceneType& type : kEngineTypes) table.Register(type.name, type.creator);
}
