// The display settings of the configuration and how they become a display mode and the
// presentation parameters of the render device.
#pragma once

#include <vector>

#include "platform/render_device.h"

struct DisplaySettings {
    int x = 0;
    int y = 0;
    int height = 768;
    int width = 1024;
    int bpp = 32;
    bool windowed = false;
    bool operator==(const DisplaySettings&) const = default;
};

// Windowed: shrinks the size to fit the screen (keeping 4:3). Full screen: narrows the render
// system's modes by width, height, bits per pixel and refresh rate; with no mode listed at all
// the requested size is kept.
DisplaySettings ChooseDisplayMode(const DisplaySettings& settings, platform::RenderSystem& system);

// The narrowing of the full-screen choice over a given list of modes.
DisplaySettings NarrowDisplayModes(const DisplaySettings& settings,
                                   const std::vector<platform::DisplayMode>& modes);

// Back buffer of the mode's size with a D24S8 depth surface, no vsync; full screen takes its
// back-buffer format from bpp.
platform::PresentParams MakePresentParams(const DisplaySettings& mode, void* window);
