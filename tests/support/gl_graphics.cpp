/*
 * Makes the graphics singleton draw through the real render system; the system and the window are
 * set first, because Create builds the device from them.
 */
#include "support/gl_graphics.h"

#include "graphics/graphics.h"
#include "platform/platform_factory.h"

namespace testing_support {

cGraphics* CreateGraphicsOnGl(cGraphicsWindow& window, int width, int height) {
    cGraphics* graphics = cGraphics::CreateInstance();
    graphics->SetRenderSystem(platform::CreateRenderSystem({4096, 4096}));
    graphics->SetWindow(&window);
    DisplaySettings settings;
    settings.width = width;
    settings.height = height;
    settings.windowed = true;
    return graphics->Create(settings) ? graphics : nullptr;
}

}  // namespace testing_support
