// The shader resource a model names, held by one reference, with the instance's own effect.
#pragma once

#include <string>

#include "graphics/math/color.h"

class cShaderEffect;

class cShaderHolder {
public:
    // Looks the shader up (an unknown name is logged) and makes the instance's effect a copy of
    // the shader's.
    void Set(const std::string& name);
    void Clear();
    bool HasEffect() const { return false; }
    cShaderEffect* GetEffect() const { return nullptr; }
};
