// One node of a scene description: what cSceneObject::ApplyDescription builds an object and
// its subtree from. Nodes own their children; the description readers fill them.
#pragma once

#include <string>
#include <vector>

#include "graphics/math/matrix.h"

struct AnimationDesc {
    std::string name;
    // Seconds per pass through the animation: larger plays slower.
    float speed = 1.0f;
};

struct PropertyDesc {
    std::string name;
    std::string value;
};

struct MotionClipDesc {
    std::string name;
    float first = 0.0f;
    float last = 0.0f;
    float length = 0.0f;
    std::string target;
    bool loop = false;
};

struct SceneNodeDesc {
    std::string name;
    // Index in the scene type table.
    int type = 0;
    std::string model;
    std::string motion;
    Matrix local = kIdentityMatrix;
    bool visible = true;
    bool enabled = true;
    std::vector<SceneNodeDesc> children;
    std::vector<AnimationDesc> animations;
    std::vector<PropertyDesc> properties;
    std::vector<MotionClipDesc> clips;
};
