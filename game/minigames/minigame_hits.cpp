/*
 * Hit tests, clips, shows and tints scene objects for the games. The free functions keep no state;
 * cWrongTint remembers one piece and its own colour between Start and End, and needs Update each
 * frame to time out.
 */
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

void cWrongTint::Start(cSceneObject* object) {
    // Ending the earlier tint first gives that piece its colour back; without it, a second Start
    // on the same piece would store red as its own colour.
    End();
    if (!object) return;
    m_object = object;
    m_own = object->GetTransform().GetColor();
    m_left = kSeconds;
    m_shown = false;
    object->SetColor(kRed);
}

void cWrongTint::Update(float dt) {
    if (!m_object) return;
    // The time up to the first frame that draws the red passed before anyone saw it.
    if (!m_shown) {
        m_shown = true;
        return;
    }
    m_left -= dt;
    // With frames of 0.4 s the first Update is not counted, the next two leave 0.6 and 0.2, and
    // the fourth ends the tint.
    if (m_left <= 0.0f) End();
}

void cWrongTint::End() {
    if (m_object) m_object->SetColor(m_own);
    m_object = nullptr;
}

}  // namespace minigame_hits
