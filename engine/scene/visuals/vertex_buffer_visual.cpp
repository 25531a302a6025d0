/*
 * Draws the filled part of the buffer at the owner's world placement, textured if a texture is
 * loaded.
 */
#include "scene/visuals/vertex_buffer_visual.h"

#include "graphics/graphics.h"
#include "scene/scene_object.h"

void cVertexBufferVisual::Draw() {
    cGraphics* graphics = cGraphics::InstancePointer();
    const unsigned used = m_buffer.GetUsed();
    if (used == 0 || !graphics) return;
    if (m_texture && m_texture->GetTexture()) m_texture->GetTexture()->Apply(0);
    m_buffer.Select();
    graphics->SetWorldMatrix(GetOwner()->GetTransform().GetWorld());
    // Whole triangles only: 7 used vertices draw 2.
    graphics->DrawTriangles(0, static_cast<int>(used / 3));
}
