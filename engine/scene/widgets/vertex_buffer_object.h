// Draws the triangles game code puts into its vertex buffer. Made by code only.
#pragma once

#include "core/resources/resource_handle.h"
#include "graphics/texture_resource.h"
#include "scene/scene_object.h"

class cVertexBuffer;
class cVertexBufferVisual;

class cVertexBufferObject : public cSceneObject {
public:
    cVertexBufferObject(const std::string& name, cSceneObject* parent);
    const char* GetTypeName() const override { return "game_vb"; }

    void SetTexture(const ResourceHandle<cTextureResource>& texture);
    // Filled (format, vertices) by game code before the object is drawn.
    cVertexBuffer& GetVertexBuffer();

private:
    cVertexBufferVisual* m_visual;
};
