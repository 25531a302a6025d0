#include "game/minigames/minigame_effect.h"

#include <atomic>

#include "game/panel/panel_scene.h"
#include "graphics/math/bounding_box.h"
#include "graphics/math/matrix.h"
#include "scene/window.h"
#include "shell/shell_scene.h"

namespace {

// Set on the loading window's thread, read on the main thread.
std::atomic<cWindow*> g_effect{nullptr};

// The effect's origin with its banner in the middle of the screen; the room the banner keeps
// from the pointer and from the screen's top edge.
const Vec3 kMiddle{394.0f, 384.0f, -1700.0f};
constexpr float kPointerGap = 8.0f;
constexpr float kTopEdge = 60.0f;

bool Overlap(const BoundingBox& a, const BoundingBox& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// The banner's ground about the effect's origin.
BoundingBox GroundAboutOrigin(cWindow& effect) {
    cSceneObject* banner = effect.FindChild("banner");
    cSceneObject* ground = banner ? banner->FindChild("ground") : nullptr;
    if (!ground) return {};
    BoundingBox box = ground->GetLocalBounds();
    box.Transform(ground->GetTransform().GetLocal() * banner->GetTransform().GetLocal());
    return box;
}

// Called from the window's destructor, when it is no longer a whole window.
void ForgetEffect(cSceneObject* object) {
    cWindow* current = g_effect.load();
    if (current && static_cast<cSceneObject*>(current) == object) {
        g_effect.compare_exchange_strong(current, nullptr);
    }
}

}  // namespace

void CreateMinigameEffect() {
    auto* effect = new cWindow("special_effect", nullptr, false);
    ApplySceneResource(*effect, "minigame_effect");
    Matrix place;
    MakeTranslationMatrix(place, kMiddle);
    effect->GetTransform().SetWorldMatrix(place);
    effect->SetLayer(100);
    effect->SetEvent("on_delete", MakeDelegate(&ForgetEffect));
    g_effect.store(effect);
    QueueAttachToRoot(effect);
}

cWindow* GetMinigameEffect() {
    return g_effect.load();
}

void PlaceMinigameEffect(const BoundingBox& pointer) {
    cWindow* effect = GetMinigameEffect();
    if (!effect) return;
    Vec3 origin = kMiddle;
    const BoundingBox ground = GroundAboutOrigin(*effect);
    BoundingBox middle = ground;
    middle.min = middle.min + origin;
    middle.max = middle.max + origin;
    if (Overlap(middle, pointer)) {
        origin.y = pointer.max.y + kPointerGap - ground.min.y;
        if (origin.y + ground.max.y > panel_scene::kScreenHeight - kTopEdge) {
            origin.y = pointer.min.y - kPointerGap - ground.max.y;
        }
    }
    Matrix place;
    MakeTranslationMatrix(place, origin);
    effect->GetTransform().SetWorldMatrix(place);
    effect->UpdateWorldTree();
}
