// A location part that builds on the windows below it, as the order allows.
#pragma once

#include "game/windows/planted_form.h"
