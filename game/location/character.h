// An animated figure of a location scene (scene type "character"): a model with a weight
// ("prob") by which a character set picks it, and a set name ("set") that puts it into the
// set of that name of its location. A texture larger than the device can hold is replaced by
// the texture of the same name with "_low" appended.
#pragma once

#include "core/resources/resource_handle.h"
#include "graphics/texture_resource.h"
#include "scene/scene_object.h"

class cModelVisual;

class cCharacter : public cSceneObject {
public:
    cCharacter(const std::string& name, cSceneObject* parent);

    void OnBuilt() override;
    const char* GetTypeName() const override { return "character"; }

    int GetWeight() const { return m_weight; }

private:
    void SetSetName(std::string* name);

    ResourceHandle<cTextureResource> m_lowDetailTexture;
    cModelVisual* m_visual;
    int m_weight = 1;
};
