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

    bool operator==(const AnimationDesc&) const = default;
};

struct PropertyDesc {
    std::string name;
    std::string value;

    bool operator==(const PropertyDesc&) const = default;
};

struct MotionClipDesc {
    std::string name;
    float first = 0.0f;
    float last = 0.0f;
    float length = 0.0f;
    std::string target;
    bool loop = false;

    bool operator==(const MotionClipDesc&) const = default;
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

    // Exact, float for float: both forms of a description must build the same tree.
    bool operator==(const SceneNodeDesc&) const = default;
};
