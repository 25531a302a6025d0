/*
 * Builds the text visual for labels and for other widgets that show text, which call
 * GiveTextVisual while they are constructed.
 */
#include "scene/widgets/text_object.h"

#include "scene/visuals/text_visual.h"

cTextVisual* GiveTextVisual(cSceneObject* object, bool bindText) {
    auto visual = std::make_unique<cTextVisual>(object);
    // Stays usable after the move, while the object keeps this visual.
    cTextVisual* raw = visual.get();
    raw->BindTextProperties(object->GetProperties().GetMap(), bindText);
    object->SetVisual(std::move(visual));
    return raw;
}

cTextObject::cTextObject(const std::string& name, cSceneObject* parent)
    : cSceneObject(name, parent) {
    GiveTextVisual(this, true);
}
