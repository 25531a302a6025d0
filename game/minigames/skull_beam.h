// The rules of the skull's laser beams, apart from the scene: the mirror rules a tube turns a
// beam by, the configuration that lists them per tube, the trace of one beam through placed
// tubes to the first stopper, and the textured strip it is drawn as.
// Angles are degrees from the +y axis, counter-clockwise: up 0, left 90, down 180, right 270.
#pragma once

#include <string>
#include <vector>

#include "graphics/math/bounding_box.h"
#include "graphics/math/ray.h"
#include "graphics/math/vec3.h"

class cXmlNode;

// A beam arriving with a direction angle in [min, max] leaves with the angle dest + angle.
struct MirrorRule {
    float min = 0.0f;
    float max = 0.0f;
    float dest = 0.0f;
    float angle = 0.0f;
};

namespace skull_beam {

// The length of every beam's direction: how far it reaches without meeting anything.
constexpr float kReach = 1000.0f;
// A beam turned this many times without reaching a stopper ends where it is: tubes facing
// each other would otherwise pass it back and forth for ever.
constexpr int kMaxSteps = 64;

// The direction's angle in [0, 360).
float DirectionAngle(const Vec3& direction);

// The first rule whose range holds the direction's angle turns it (keeping the reach); false,
// with the direction unchanged, when no rule does.
bool Turn(const std::vector<MirrorRule>& rules, Vec3& direction);

// A tube or a stopper as the beam meets it: its world box flattened onto z 0, and its world
// position.
struct Piece {
    BoundingBox box;
    Vec3 position;
    const std::vector<MirrorRule>* rules = nullptr;  // tubes only; null: none
};

struct Trace {
    // The segments' ends in pairs: start, end, start, end, ...
    std::vector<Vec3> points;
    // The stopper the beam ended on; -1 when it ran out, was swallowed or was cut short.
    int stopper = -1;
    // The beam was cut short after kMaxSteps turns.
    bool cut = false;
};

Trace TraceBeam(const Ray& ray, const std::vector<Piece>& tubes,
                const std::vector<Piece>& stoppers);

// Six vertices {x, y, z, u, v} per segment: a strip 6 units wide along it, the texture
// stretched over its length.
std::vector<float> BeamStrip(const std::vector<Vec3>& points);

// The rules per tube (by index in tubeNames) from the configuration's top element: each child
// element names a tube, each of its children is one rule with the attributes "min", "max",
// "dest" and "angle" (a missing one is 0; "dest" and "angle" are kept modulo 360, the same
// turn). A value counts by its leading number, as the C library reads numbers ("360abc" is
// 360, "abc" is 0; past the float's range it is held at the limit, NaN is 0), and a rule with
// such a value is logged but kept. An element naming no tube is logged and left out.
std::vector<std::vector<MirrorRule>> ReadRules(const cXmlNode& root,
                                               const std::vector<std::string>& tubeNames);

}  // namespace skull_beam
