// The sound reaching across into the graphics beside it, through the include folders' brackets.
#pragma once

#include <core/planted_core.h>
#include <graphics/planted_graphics.h>
