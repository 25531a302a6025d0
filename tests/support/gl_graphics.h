// The graphics singleton on the OpenGL backend, windowed on a hidden window, as the pixel tests
// of the layers above the render device make it.
#pragma once

class cGraphics;
class cGraphicsWindow;

namespace testing_support {

// Creates the graphics singleton with a width x height back buffer on `window` (whose own size
// should match) under a large desktop; null when the device could not be made.
cGraphics* CreateGraphicsOnGl(cGraphicsWindow& window, int width = 1024, int height = 768);

}  // namespace testing_support
