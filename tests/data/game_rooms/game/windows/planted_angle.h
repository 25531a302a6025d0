// A window that reaches up into the location window through the include folders' brackets.
#pragma once

#include <game/location/planted_location.h>
