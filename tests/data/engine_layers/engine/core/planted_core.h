// The core building on the platform, as the order allows, and reaching up into the graphics.
#pragma once

#include "platform/planted_platform.h"
#include "graphics/planted_graphics.h"
