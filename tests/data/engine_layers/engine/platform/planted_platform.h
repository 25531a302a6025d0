// The platform reaching up into the core and the scene, against the order of the layers.
#pragma once

#include "engine/core/planted_core.h"
#include "../scene/planted_scene.h"
#include <vector>
