// The scene building on the sound and the graphics, and reaching up into the game.
#pragma once

#include "sound/planted_sound.h"
#include "graphics/planted_graphics.h"
#include "game/planted_game.h"
