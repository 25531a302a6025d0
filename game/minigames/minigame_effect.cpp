#include "game/minigames/minigame_effect.h"

#include <atomic>

#include "graphics/math/matrix.h"
#include "scene/window.h"
#include "shell/shell_scene.h"

namespace {

// Set on the loading window's thread, read on the main thread.
std::atomic<cWindow*> g_effect{nullptr};

void ForgetEffect(cSceneObject* object) {
    cWindow* expected = static_cast<cWindow*>(object);
    g_effect.compare_exchange_strong(expected, nullptr);
}

}  // namespace

void CreateMinigameEffect() {
    auto* effect = new cWindow("special_effect", nullptr, false);
    ApplySceneResource(*effect, "minigame_effect");
    Matrix place;
    MakeTranslationMatrix(place, Vec3(394, 384, -1700));
    effect->GetTransform().SetWorldMatrix(place);
    effect->SetLayer(100);
    effect->SetEvent("on_delete", MakeDelegate(&ForgetEffect));
    g_effect.store(effect);
    QueueAttachToRoot(effect);
}

cWindow* GetMinigameEffect() {
    return g_effect.load();
}
