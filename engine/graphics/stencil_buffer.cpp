#include "graphics/stencil_buffer.h"

#include "graphics/graphics.h"
#include "platform/render_device.h"

cStencilBuffer::cStencilBuffer() {
    const auto resources = GraphicsObjectList::ResourceLock();
    CreateLikeDeviceSurface();
    GraphicsObjectList::Join(this);
}

cStencilBuffer::~cStencilBuffer() {
    // As one step for a reset: a surface alive outside the list would make the device refuse it.
    const auto resources = GraphicsObjectList::ResourceLock();
    GraphicsObjectList::Leave(this);
    m_surface.reset();
}

void cStencilBuffer::CreateLikeDeviceSurface() {
    cGraphics* graphics = cGraphics::InstancePointer();
    platform::RenderDevice* device = GraphicsDevice();
    if (graphics == nullptr || device == nullptr) return;
    const auto own = graphics->GetDepthStencilSurface();
    if (!own) return;
    m_desc = own->Desc();
    m_surface =
        device->CreateDepthStencilSurface(m_desc.width, m_desc.height, m_desc.format,
                                          m_desc.multiSampleType, m_desc.multiSampleQuality);
}

void cStencilBuffer::Apply() const {
    platform::RenderDevice* device = GraphicsDevice();
    if (device && m_surface) device->SetDepthStencilSurface(m_surface);
}

void cStencilBuffer::OnLostDevice() {
    RestoreDepthStencil();
    m_surface.reset();
}

void cStencilBuffer::OnResetDevice() {
    // The device's surface may have a new size now; keeping the old one would leave this
    // smaller than the render targets it is paired with.
    CreateLikeDeviceSurface();
}

void RestoreDepthStencil() {
    cGraphics* graphics = cGraphics::InstancePointer();
    platform::RenderDevice* device = GraphicsDevice();
    if (graphics && device) device->SetDepthStencilSurface(graphics->GetDepthStencilSurface());
}
