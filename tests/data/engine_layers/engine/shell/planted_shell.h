// The shell building on every layer below it, as the order allows.
#pragma once

#include "scene/planted_scene.h"
#include "engine/sound/planted_sound.h"
#include <platform/planted_platform.h>
