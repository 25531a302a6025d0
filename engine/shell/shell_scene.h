// What the shell windows share: applying their scene descriptions, handing finished windows to
// the scene tree, the current player's name, and the text forms their properties use.
#pragma once

#include <string>

#include "core/types.h"

class cSceneObject;

// Builds the object from the scene resource of that name; a missing scene is logged by the
// lookup and leaves the object as it was.
void ApplySceneResource(cSceneObject& object, const std::string& sceneName);
// Under the scene manager's lock, the next update puts the object below the scene root. Any
// thread.
void QueueAttachToRoot(cSceneObject* object);
// The current profile's name, empty while no profile is current.
WString CurrentProfileName();
// A property reads as ticked when it holds "1" or "true".
bool IsTrueText(const std::string& text);
// Removes every character of code 32 or less from both ends, in place.
void TrimWide(WString& text);
