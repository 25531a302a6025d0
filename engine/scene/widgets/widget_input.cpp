/*
 * Compares the button's current and previous state, so a press or a release is true only in the
 * frame of the change and a held button gives neither. Without an input manager the button queries
 * answer false.
 */
#include "scene/widgets/widget_input.h"

#include "core/input/input_manager.h"
#include "scene/scene_object.h"
#include "sound/sound_player.h"

namespace widget_input {
namespace {

constexpr int kLeftButton = 0;

const ButtonState* Mouse() {
    const cInputManager* input = cInputManager::InstancePointer();
    return input ? &input->GetState(cInputManager::kMouse) : nullptr;
}

}  // namespace

bool LeftPressed() {
    const ButtonState* mouse = Mouse();
    return mouse && mouse->current[kLeftButton] && !mouse->previous[kLeftButton];
}

bool LeftReleased() {
    const ButtonState* mouse = Mouse();
    return mouse && !mouse->current[kLeftButton] && mouse->previous[kLeftButton];
}

bool LeftDown() {
    const ButtonState* mouse = Mouse();
    return mouse && mouse->current[kLeftButton];
}

bool Pointer::TrackHover(cSceneObject& widget) {
    const bool hit = widget.HitTestVisualBox();
    // A button already held when the cursor arrives changes the hover but not pressed, which the
    // widgets set on a fresh press.
    if (hit == hover) return false;
    hover = hit;
    if (!hit) pressed = false;
    return true;
}

void PlaySound(const ResourceHandle<cSoundResource>& sound) {
    if (sound) cSoundPlayer::Instance()->Play(sound, false);
}

void Raise(cSceneObject* object, cSceneObject::EventDelegate* entry) {
    // An event nobody has connected is null and is skipped.
    if (cSceneObject::EventDelegate delegate = *entry) delegate->Invoke(object);
}

}  // namespace widget_input
