// A loaded model: the file's content and the mesh's vertex and index buffers made from it, which
// every instance of the model shares. Owned by its model resource.
#pragma once

#include <string>

#include "core/no_copy.h"
#include "graphics/index_buffer.h"
#include "graphics/model/model_records.h"
#include "graphics/vertex_buffer.h"

class cStream;

class cModel : public ModelData, NoCopy {
public:
    cModel() = default;
    virtual ~cModel() = default;

    // Reads the model file from the stream's position to its end and fills the buffers. A bad
    // file is logged and leaves the model empty (no vertices, no indices, no materials).
    bool Load(cStream& stream);
    bool Load(const uint8_t* bytes, size_t size, const std::string& name);

    // Whole vertices in the vertex data.
    unsigned GetVertexCount() const;

    cVertexBuffer& GetVertexBuffer() { return m_vertices; }
    cIndexBuffer& GetIndexBuffer() { return m_indices; }
    // The bounds as they were when the model was loaded.
    const BoundingBox& GetLoadedBounds() const { return m_loadedBounds; }

private:
    void FillBuffers();

    cVertexBuffer m_vertices;
    cIndexBuffer m_indices;
    BoundingBox m_loadedBounds;
};
