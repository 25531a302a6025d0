/*
 * Sets up a scene object that shows a model, and reacts to two moments of its loading. Setting the
 * "set" property hands the character to its parent, which files it in a character set; OnBuilt
 * then checks the model's first texture against the device's limit.
 */
#include "game/location/character.h"

#include "core/log.h"
#include "core/resources/resource_manager.h"
#include "game/location/character_set.h"
#include "graphics/graphics.h"
#include "graphics/model/material_controller.h"
#include "scene/visuals/model_visual.h"

cCharacter::cCharacter(const std::string& name, cSceneObject* parent) : cSceneObject(name, parent) {
    auto visual = std::make_unique<cModelVisual>(this);
    // SetVisual takes ownership; this plain pointer keeps the model type at hand for OnBuilt.
    m_visual = visual.get();
    SetVisual(std::move(visual));
    PropertyMap& map = GetProperties().GetMap();
    map.BindInt("prob", &m_weight);
    map.BindStringWithDelegates("set", {}, MakeDelegate(this, &cCharacter::SetSetName));
}

// The parent must still be the owner when the property is set, since joining a set moves the
// character below that set.
void cCharacter::SetSetName(std::string* name) {
    auto* owner = dynamic_cast<cCharacterSetOwner*>(GetParent());
    if (!owner) {
        LOG_ERROR("Character \"%s\" names the set \"%s\" but is not a child of a location",
                  GetName().c_str(), name->c_str());
        return;
    }
    owner->GetCharacterSet(*name, this);
}

// Looks only at the first texture of the first material. With a limit of 2048, a texture "bird"
// 4096 wide is swapped for "bird_low"; if that does not load, the material stays as it is.
void cCharacter::OnBuilt() {
    cModelController* model = m_visual->GetModelController();
    if (!model || model->GetMaterials().empty()) return;
    cMaterialController& material = model->GetMaterials().front();
    const std::string textureName = material.GetTextureName(0);
    if (textureName.empty()) return;
    const cGraphics* graphics = cGraphics::InstancePointer();
    if (!graphics) return;
    const int limit = graphics->GetCaps().maxTextureWidth;
    const std::vector<cTexture*>& textures = material.GetTextures();
    const cTexture* texture = textures.empty() ? nullptr : textures.front();
    // A texture the device refused for its size is left empty; it wants the small one too.
    const bool fits = texture && !texture->IsEmpty() && texture->GetRect().right <= limit &&
                      texture->GetRect().bottom <= limit;
    if (fits) return;
    m_lowDetailTexture = ResourceHandle<cTextureResource>(textureName + "_low");
    if (m_lowDetailTexture) material.SetTexture(0, m_lowDetailTexture->GetTexture());
}
