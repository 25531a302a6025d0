// A window that reaches up into the location window from its own folder.
#pragma once

#include "../location/planted_location.h"
