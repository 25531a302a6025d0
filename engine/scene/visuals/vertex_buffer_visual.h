// Draws a triangle list that game code fills each frame, with an optional texture on stage 0.
#pragma once

#include "core/resources/resource_handle.h"
#include "graphics/texture_resource.h"
#include "graphics/vertex_buffer.h"
#include "scene/object_visual.h"

class cVertexBufferVisual : public cObjectVisual {
public:
    using cObjectVisual::cObjectVisual;

    float AnimLength() const override { return 0.0f; }
    float AnimTime() const override { return 0.0f; }
    void Play(const std::string&) override {}
    void SetLoop(const std::string&, bool) override {}
    void Seek(float) override {}
    void Stop() override {}
    bool IsPlaying() const override { return false; }
    bool IsPlaying(const std::string&) const override { return false; }
    bool IsCurrent(const std::string&) const override { return false; }
    bool IsLooping() const override { return false; }

    // Nothing while the buffer is empty.
    void Draw() override;
    void Update(float) override {}
    void SetModel(const std::string&) override {}
    void SetAnimSpeed(const std::string&, float) override {}

    cVertexBuffer& GetVertexBuffer() { return m_buffer; }
    // May be empty.
    void SetTexture(const ResourceHandle<cTextureResource>& texture) { m_texture = texture; }

private:
    cVertexBuffer m_buffer;
    ResourceHandle<cTextureResource> m_texture;
};
