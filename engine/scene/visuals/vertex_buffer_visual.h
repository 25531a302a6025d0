// Draws a triangle list that game code fills each frame, with an optional texture on stage 0.
#pragma once

#include "core/resources/resource_handle.h"
#include "graphics/texture_resource.h"
#include "graphics/vertex_buffer.h"
#include "scene/visuals/still_visual.h"

class cVertexBufferVisual : public cStillVisual {
public:
    using cStillVisual::cStillVisual;

    // Nothing while the buffer is empty.
    void Draw() override;
    void Update(float) override {}
    void SetModel(const std::string&) override {}

    cVertexBuffer& GetVertexBuffer() { return m_buffer; }
    // May be empty.
    void SetTexture(const ResourceHandle<cTextureResource>& texture) { m_texture = texture; }

private:
    cVertexBuffer m_buffer;
    ResourceHandle<cTextureResource> m_texture;
};
