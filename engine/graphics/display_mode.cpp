/*
 * Turns requested display settings into a size the screen can show, and that into device
 * parameters. A windowed request is only shrunk against the desktop. A full-screen request gathers
 * the modes of four surface formats and sends them through a chain of filters, each working on
 * what the one before it left.
 */
#include "graphics/display_mode.h"

#include <algorithm>
#include <functional>

#include "core/log.h"

namespace {

using platform::DisplayMode;
using platform::SurfaceFormat;

// Keeps the modes whose property equals the target; when none does, those with the largest.
void Narrow(std::vector<DisplayMode>& modes, int target,
            const std::function<int(const DisplayMode&)>& property) {
    std::vector<DisplayMode> equal;
    for (const DisplayMode& mode : modes) {
        if (property(mode) == target) equal.push_back(mode);
    }
    if (equal.empty()) {
        // front() needs a non-empty list. NarrowDisplayModes returns early on an empty one, and a
        // pass through here always leaves at least one mode, so the calls can be chained.
        int largest = property(modes.front());
        for (const DisplayMode& mode : modes) largest = std::max(largest, property(mode));
        for (const DisplayMode& mode : modes) {
            if (property(mode) == largest) equal.push_back(mode);
        }
    }
    modes.swap(equal);
}

}  // namespace

DisplaySettings NarrowDisplayModes(const DisplaySettings& settings,
                                   const std::vector<DisplayMode>& list) {
    DisplaySettings result = settings;
    if (list.empty()) {
        LOG_WARNING("no display mode listed, keeping %dx%d", settings.width, settings.height);
        return result;
    }
    std::vector<DisplayMode> modes = list;
    // Width is settled first and limits the later choices. A request for 1280x720 with only
    // 1024x768 and 800x600 listed keeps the 1024 modes, then finds no height of 720 and ends at
    // 1024x768.
    Narrow(modes, settings.width, [](const DisplayMode& m) { return m.width; });
    Narrow(modes, settings.height, [](const DisplayMode& m) { return m.height; });
    Narrow(modes, settings.bpp,
           [](const DisplayMode& m) { return platform::FormatBits(m.format); });
    // With target 0, modes that report a rate of 0 win; if there are none, the highest rate does.
    Narrow(modes, 0, [](const DisplayMode& m) { return m.refreshRate; });
    result.width = modes.front().width;
    result.height = modes.front().height;
    return result;
}

DisplaySettings ChooseDisplayMode(const DisplaySettings& settings, platform::RenderSystem& system) {
    DisplaySettings result = settings;
    if (settings.windowed) {
        const platform::ScreenSize screen = system.DesktopSize();
        if (result.width >= screen.width) {
            result.width = screen.width - 100;
            result.height = result.width * 3 / 4;
        }
        // Tests the height as the width step left it, so both steps can apply. 1920x1080 on a
        // desktop of that size first becomes 1820x1365, which is still too tall, and ends as
        // 1306x980.
        if (result.height >= screen.height) {
            result.height = screen.height - 100;
            result.width = result.height * 4 / 3;
        }
        return result;
    }
    std::vector<DisplayMode> modes;
    for (SurfaceFormat format : {SurfaceFormat::X1R5G5B5, SurfaceFormat::R5G6B5,
                                 SurfaceFormat::R8G8B8, SurfaceFormat::X8R8G8B8}) {
        const auto listed = system.ListModes(format);
        modes.insert(modes.end(), listed.begin(), listed.end());
    }
    return NarrowDisplayModes(settings, modes);
}

platform::PresentParams MakePresentParams(const DisplaySettings& mode, void* window) {
    platform::PresentParams params;
    params.width = mode.width;
    params.height = mode.height;
    params.window = window;
    params.autoDepthStencil = true;
    params.depthStencilFormat = SurfaceFormat::D24S8;
    params.vsync = false;
    params.windowed = mode.windowed;
    if (mode.windowed) {
        params.backBufferFormat = SurfaceFormat::Unknown;
    } else {
        switch (mode.bpp) {
            case 16:
                params.backBufferFormat = SurfaceFormat::R5G6B5;
                break;
            case 24:
                params.backBufferFormat = SurfaceFormat::R8G8B8;
                break;
            case 32:
                params.backBufferFormat = SurfaceFormat::A8R8G8B8;
                break;
            // A depth other than 16, 24 or 32 gets the same Unknown format as windowed mode.
            default:
                params.backBufferFormat = SurfaceFormat::Unknown;
                break;
        }
    }
    return params;
}
