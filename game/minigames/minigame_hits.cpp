#include "game/minigames/minigame_hits.h"

#include "graphics/math/bounding_box.h"
#include "graphics/math/ray.h"
#include "scene/scene_object.h"
#include "scene/widgets/camera_object.h"

namespace minigame_hits {

bool IsHit(cSceneObject* object) {
    if (!object || !object->GetVisual()) return false;
    Ray ray;
    return object->GetLocalPickRay(ray) && object->HitTestVisual(ray);
}

void ClipTo(cCameraObject* camera, const cSceneObject* object) {
    if (!camera || !object || !object->GetVisual()) return;
    BoundingBox box = object->GetLocalBounds();
    box.Transform(object->GetTransform().GetWorld());
    box.min.z = 0.0f;
    box.max.z = 1.0f;
    camera->GetCamera().SetClipRect(true, box);
}

Vec3 WorldCentre(const cSceneObject* object) {
    const Vec3 local = object->GetVisual() ? object->GetLocalBounds().Center() : Vec3();
    Vec3 world;
    TransformPoint(world, local, object->GetTransform().GetWorld());
    return world;
}

void ShowObject(cSceneObject* object) {
    if (!object) return;
    object->SetSkipDrawOnce(!object->IsVisible());
    object->SetVisible(true);
}

void HideObject(cSceneObject* object) {
    if (!object) return;
    object->SetVisible(false);
    object->SetSkipDrawOnce(false);
}

}  // namespace minigame_hits
