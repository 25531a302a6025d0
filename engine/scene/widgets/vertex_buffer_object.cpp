/*
 * Creates the visual and forwards the texture and the vertex buffer to it; the object itself holds
 * no drawing data.
 */
#include "scene/widgets/vertex_buffer_object.h"

#include "scene/visuals/vertex_buffer_visual.h"

cVertexBufferObject::cVertexBufferObject(const std::string& name, cSceneObject* parent)
    : cSceneObject(name, parent) {
    auto visual = std::make_unique<cVertexBufferVisual>(this);
    // Taken before the move, which leaves the local pointer empty.
    m_visual = visual.get();
    SetVisual(std::move(visual));
}

void cVertexBufferObject::SetTexture(const ResourceHandle<cTextureResource>& texture) {
    m_visual->SetTexture(texture);
}

cVertexBuffer& cVertexBufferObject::GetVertexBuffer() {
    return m_visual->GetVertexBuffer();
}
