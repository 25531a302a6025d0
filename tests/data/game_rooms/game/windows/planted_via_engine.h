// A window that reaches up into the location window from the engine's include folder.
#pragma once

#include "../game/location/planted_location.h"
