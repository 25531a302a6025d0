// The game object reaching up into the start-up from game/'s own folder.
#pragma once

#include "startup/planted_start.h"
