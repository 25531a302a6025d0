// The rectangle of the back buffer a camera draws into, in pixels from the top-left corner,
// with the depth range the projected z is mapped onto: the render device's own record.
#pragma once

#include "platform/render_types.h"

using Viewport = platform::Viewport;
