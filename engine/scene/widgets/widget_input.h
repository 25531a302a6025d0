// What the widgets share: the left mouse button as the input manager saw it this frame and the
// frame before, and the one-shot sound of a click or a keystroke. Main thread.
#pragma once

#include "core/resources/resource_handle.h"
#include "scene/scene_object.h"
#include "sound/sound_resource.h"

namespace widget_input {

// Whether the cursor is over a widget, and whether the left button went down over it and has
// not been released or left.
struct Pointer {
    bool hover = false;
    bool pressed = false;

    // Takes this frame's hit test; true when the hover changed. Leaving drops the press.
    bool TrackHover(cSceneObject& widget);
};

// Down this frame and up the frame before.
bool LeftPressed();
// Up this frame and down the frame before.
bool LeftReleased();
bool LeftDown();
// Nothing for an empty handle (a name that named no sound).
void PlaySound(const ResourceHandle<cSoundResource>& sound);
// Calls the delegate in the event entry with the object; a copy of it, so the handler may
// replace the event.
void Raise(cSceneObject* object, cSceneObject::EventDelegate* entry);

}  // namespace widget_input
