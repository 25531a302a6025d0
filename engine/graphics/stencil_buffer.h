// An extra depth-stencil surface shaped like the device's own, for drawing into a render target
// (Apply before, RestoreDepthStencil after). It follows the device's depth surface across
// resets, so after a change of resolution it still matches the screen-sized targets.
#pragma once

#include <memory>

#include "core/no_copy.h"
#include "graphics/graphics_object.h"
#include "platform/render_types.h"

namespace platform {
class DeviceSurface;
}

class cStencilBuffer : public cDirectXGraphicsObject, NoCopy {
public:
    cStencilBuffer();
    ~cStencilBuffer() override;

    // Makes its surface the device's depth-stencil surface (nothing without one).
    void Apply() const;

    void OnLostDevice() override;
    void OnResetDevice() override;

    const platform::SurfaceDesc& GetDesc() const { return m_desc; }
    const std::shared_ptr<platform::DeviceSurface>& GetSurface() const { return m_surface; }

private:
    void CreateLikeDeviceSurface();

    std::shared_ptr<platform::DeviceSurface> m_surface;
    platform::SurfaceDesc m_desc;
};

// Makes the device's own depth-stencil surface current again.
void RestoreDepthStencil();
