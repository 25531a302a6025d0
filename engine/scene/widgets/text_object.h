// A label: a text visual configured by "alignment", "text_id", "font_id" and "text".
#pragma once

#include "scene/scene_object.h"

class cTextVisual;

class cTextObject : public cSceneObject {
public:
    cTextObject(const std::string& name, cSceneObject* parent);
    const char* GetTypeName() const override { return "text"; }
};

// Gives the object a new text visual with the text properties bound and returns it.
cTextVisual* GiveTextVisual(cSceneObject* object, bool bindText);
