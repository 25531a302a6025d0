// What a piece of a game looks like, for tests that tell pieces apart by their pictures.
#pragma once

#include <string>

class cSceneObject;

// The texture the object's model draws with first; "" for an object without a model.
std::string DrawnTexture(const cSceneObject* object);
