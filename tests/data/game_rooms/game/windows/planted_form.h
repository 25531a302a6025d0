// A window that reaches up into the location window, against the order of the rooms.
#pragma once

#include "game/location/planted_location.h"
#include "game/progress/game_state.h"
