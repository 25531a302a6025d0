// The graphics building on the core and the platform from its own folder, as the order allows.
#pragma once

#include "../core/planted_core.h"
#include "../platform/planted_platform.h"
