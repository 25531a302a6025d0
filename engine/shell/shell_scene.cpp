/*
 * Gives the shell windows small helpers over the resource manager, the scene manager and the
 * current profile, with no state of their own.
 */
#include "shell/shell_scene.h"

#include "core/profiles/profile.h"
#include "core/resources/resource_manager.h"
#include "scene/scene_manager.h"
#include "scene/scene_resource.h"

void ApplySceneResource(cSceneObject& object, const std::string& sceneName) {
    cSceneResource* scene = cResourceManager::Instance()->GetSceneResource(sceneName);
    if (!scene) return;
    if (const SceneNodeDesc* root = scene->GetRoot()) object.ApplyDescription(*root);
    // Released only after the description has been applied, as the root comes from the scene.
    scene->Release();
}

void QueueAttachToRoot(cSceneObject* object) {
    cSceneManager* manager = cSceneManager::Instance();
    manager->Lock();
    manager->QueueAttach(object, manager->GetRoot(), {});
    manager->Unlock();
}

WString CurrentProfileName() {
    const cProfile* profile = cProfile::GetCurrent();
    return profile ? profile->GetName() : WString();
}

bool IsTrueText(const std::string& text) {
    return text == "1" || text == "true";
}

// For two spaces, "Ann" and one space, first is 2 and last is 5, so three characters stay. Text of
// blanks alone ends with both at its size and becomes empty.
void TrimWide(WString& text) {
    size_t first = 0;
    while (first < text.size() && text[first] <= 32) ++first;
    size_t last = text.size();
    while (last > first && text[last - 1] <= 32) --last;
    text = text.substr(first, last - first);
}
