/*
 * Swaps keys between their pressed and normal looks through visibility flags alone, and hit-tests
 * them; only IsHit accepts a null object.
 */
#include "game/minigames/minigame_clicks.h"

#include "scene/scene_object.h"

namespace minigame_clicks {

bool IsHit(cSceneObject* object) {
    Ray ray;
    return object && object->GetLocalPickRay(ray) && object->HitTestVisual(ray);
}

void Press(cSceneObject* key) {
    key->SetVisible(false);
    key->SetSkipDrawOnce(false);
}

void Restore(cSceneObject* key) {
    key->SetSkipDrawOnce(!key->IsVisible());
    key->SetVisible(true);
}

}  // namespace minigame_clicks
