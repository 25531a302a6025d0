// The scene type table: creators of the object types that scene descriptions name by index.
// A creator takes (const std::string* name, cSceneObject* parent) as its two untyped arguments
// and returns the new object, already attached below the parent.
#pragma once

#include <string>

#include "core/factory.h"

class cSceneObject;

template <class T>
void* SceneTypeCreator(void* name, void* parent) {
    cSceneObject* object =
        new T(*static_cast<const std::string*>(name), static_cast<cSceneObject*>(parent));
    return object;
}

// Registers the engine's types in their fixed order, a start-up step; the game registers its
// own right after.
void RegisterEngineSceneTypes(cFactory& table);
