/*
 * Reads a whole model file into memory, parses it into the ModelData part of the object and then
 * fills the shared vertex and index buffers. The stream overload gathers the bytes and hands them
 * to the memory overload, which does the parsing.
 */
#include "graphics/model/model.h"

#include <vector>

#include "core/files/stream.h"
#include "core/log.h"
#include "graphics/model/model_reader.h"
#include "platform/vertex_format.h"

bool cModel::Load(cStream& stream) {
    const int left = stream.BytesLeft();
    std::vector<uint8_t> bytes(left > 0 ? size_t(left) : 0);
    // The stream may deliver fewer bytes than it announced, so the buffer is cut to what arrived
    // and the parser never sees the zero padding. A failed read becomes an empty input.
    const int read = bytes.empty() ? 0 : stream.Read(bytes.data(), int(bytes.size()));
    bytes.resize(read > 0 ? size_t(read) : 0);
    return Load(bytes.data(), bytes.size(), stream.GetName());
}

bool cModel::Load(const uint8_t* bytes, size_t size, const std::string& name) {
    std::string error;
    ModelData& data = *this;
    const bool ok = ReadModelData(bytes, size, data, error);
    if (!ok) LOG_ERROR("model %s is bad: %s", name.c_str(), error.c_str());
    // Runs after a failed read as well, so the buffers follow the current data instead of keeping
    // an earlier model's mesh.
    FillBuffers();
    return ok;
}

unsigned cModel::GetVertexCount() const {
    const uint32_t stride = platform::VertexSize(vertexFormat);
    // The division drops an incomplete last vertex: 100 bytes at a stride of 32 count as 3. A
    // stride of zero gives no vertices instead of dividing by zero.
    return stride == 0 ? 0 : unsigned(vertexData.size() / stride);
}

void cModel::FillBuffers() {
    m_indices.SetIndices(indices.data(), unsigned(indices.size()));
    m_vertices.SetFormat(vertexFormat);
    m_vertices.SetVertices(vertexData.data(), GetVertexCount());
    m_loadedBounds = bounds;
}
