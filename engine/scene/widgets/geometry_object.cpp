/*
 * Gives the object a model visual and leaves the rest to cSceneObject.
 */
#include "scene/widgets/geometry_object.h"

#include "scene/visuals/model_visual.h"

cGeometryObject::cGeometryObject(const std::string& name, cSceneObject* parent)
    : cSceneObject(name, parent) {
    SetVisual(std::make_unique<cModelVisual>(this));
}
