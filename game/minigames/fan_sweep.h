// When a box moved in a straight line first touches another: the fan's magnet is dragged
// between two frames through whatever lies on its way, so every blade is tested against the
// whole move, not only where the magnet lands.
#pragma once

#include <optional>

#include "graphics/math/vec3.h"

class OrientedBox;

// The part of `move` (0 at its start, 1 at its end) after which `moving`, shifted along it
// without turning, first touches `still`; none when it never does. Touching counts. Updates
// both boxes first.
std::optional<float> FirstContact(OrientedBox& moving, const Vec3& move, OrientedBox& still);
