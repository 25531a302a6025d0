// A model in the scene and nothing else.
#pragma once

#include "scene/scene_object.h"

class cGeometryObject : public cSceneObject {
public:
    cGeometryObject(const std::string& name, cSceneObject* parent);
    const char* GetTypeName() const override { return "geometry"; }
};
