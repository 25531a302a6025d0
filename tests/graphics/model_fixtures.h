// Small models built in code for the model tests: a quad (position and one coordinate pair),
// and the animation data each animator test adds to it.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "graphics/model/model_records.h"
#include "platform/vertex_format.h"

namespace model_test {

struct QuadVertex {
    float x, y, z, u, v;
};

// A w x h quad centred on the origin in the plane z = 0, two clockwise triangles.
inline ModelData Quad(float w, float h, const std::string& texture = "wall") {
    ModelData data;
    data.bounds.min = {-w / 2, -h / 2, 0};
    data.bounds.max = {w / 2, h / 2, 0};
    data.vertexFormat = platform::kFvfXyz | platform::kFvfTex1;
    const QuadVertex vertices[4] = {{-w / 2, -h / 2, 0, 0, 1},
                                    {-w / 2, h / 2, 0, 0, 0},
                                    {w / 2, h / 2, 0, 1, 0},
                                    {w / 2, -h / 2, 0, 1, 1}};
    data.vertexData.resize(sizeof(vertices));
    std::memcpy(data.vertexData.data(), vertices, sizeof(vertices));
    data.indices = {0, 1, 2, 2, 3, 0};
    ModelMaterial material;
    material.triangleCount = 2;
    material.textureNames = {texture};
    data.materials.push_back(material);
    return data;
}

inline QuadVertex VertexOf(const uint8_t* bytes, int i) {
    QuadVertex v;
    std::memcpy(&v, bytes + i * sizeof(QuadVertex), sizeof(v));
    return v;
}

// A 4-frame-wide sheet of `frames` frames of 0.25 x 0.25 and one range.
inline ModelData Sheet(uint32_t frames, const std::string& range, AnimationRange values) {
    ModelData data = Quad(64, 64);
    data.textureAnimation.frameWidth = 0.25f;
    data.textureAnimation.frameHeight = 0.25f;
    data.textureAnimation.frameCount = frames;
    data.textureAnimation.columns = 4;
    data.textureAnimation.ranges[range] = values;
    return data;
}

// Key times 0, 1, 2; the right edge's x is 50, 100, 150 and its u 1, 2, 3; range "open" spans
// all three keys.
inline ModelData Morph(float duration, bool loop) {
    ModelData data = Quad(100, 100);
    data.morphKeyTimes = {0, 1, 2};
    MorphChannel position{kMorphPosition, {}};
    MorphChannel uv{kMorphTexCoord1, {}};
    for (int k = 0; k < 3; ++k) {
        const float x = 50.0f * float(k + 1);
        position.keys.push_back({{-50, -50, 0}, {-50, 50, 0}, {x, 50, 0}, {x, -50, 0}});
        const float u = float(k + 1);
        uv.keys.push_back({{0, 1, 9}, {0, 0, 9}, {u, 0, 9}, {u, 1, 9}});
    }
    data.morphChannels = {position, uv};
    data.morphRanges["open"] = AnimationRange{0, 2, duration, loop};
    return data;
}

// A strip of two quads side by side (x -100..0 and 0..100): bone "root" holds the left half,
// bone "tip" (frame child of root's frame) the right half. Set "wave" turns the tip frame from
// 0 to 90 degrees about z over key times 0..1, and scales the root frame from 1 to 2.
inline ModelData SkinnedStrip() {
    ModelData data;
    data.vertexFormat = platform::kFvfXyz | platform::kFvfTex1;
    const QuadVertex vertices[6] = {{-100, 0, 0, 0, 1}, {-100, 10, 0, 0, 0}, {0, 10, 0, 0.5f, 0},
                                    {0, 0, 0, 0.5f, 1}, {100, 10, 0, 1, 0},  {100, 0, 0, 1, 1}};
    data.vertexData.resize(sizeof(vertices));
    std::memcpy(data.vertexData.data(), vertices, sizeof(vertices));
    data.indices = {0, 1, 2, 2, 3, 0, 3, 2, 4, 4, 5, 3};
    ModelMaterial material;
    material.triangleCount = 4;
    data.materials.push_back(material);
    data.boneNames = {"root", "tip"};
    data.bones = {ModelBone{"root", {{0, 1}, {1, 1}, {2, 0.5f}, {3, 0.5f}}, kIdentityMatrix},
                  ModelBone{"tip", {{2, 0.5f}, {3, 0.5f}, {4, 1}, {5, 1}}, kIdentityMatrix}};
    data.frames = {ModelFrameDesc{"root_frame", 0, {ModelFrameDesc{"tip_frame", 1, {}}}}};
    data.animationSets["wave"] = SkeletonAnimationDesc{"wave", 0, 1};
    data.keyTimes = {0, 1};
    const float s = 0.70710678f;
    data.tracks = {SkeletonTrack{"root_frame", {{1, 1, 1}, {2, 2, 2}}, {}, {}},
                   SkeletonTrack{"tip_frame", {}, {{0, 0, 0, 1}, {0, 0, s, s}}, {}}};
    return data;
}

}  // namespace model_test

#include <memory>

#include "core/files/memory_stream.h"
#include "graphics/model/model_holder.h"
#include "graphics/model/model_writer.h"

namespace model_test {

// A resource of type T made from the bytes and registered under the name while it lives;
// handles taken from it must go first.
template <class T>
class RegisteredResource {
public:
    RegisteredResource(const std::string& name, const std::vector<uint8_t>& bytes) {
        ResourceSource source;
        auto* stream = new cMemoryStream;
        stream->Write(bytes.data(), int(bytes.size()));
        source.SetStream(stream);
        m_resource = std::make_unique<T>(name, source);
        m_resource->Register();
    }
    ~RegisteredResource() { m_resource->Unregister(); }
    RegisteredResource(const RegisteredResource&) = delete;
    RegisteredResource& operator=(const RegisteredResource&) = delete;

    T* get() const { return m_resource.get(); }

private:
    std::unique_ptr<T> m_resource;
};

class RegisteredModel : public RegisteredResource<cModelResource> {
public:
    RegisteredModel(const std::string& name, const ModelData& data)
        : RegisteredResource(name, WriteModelData(data)) {}

    ModelHolder Holder() const { return ModelHolder(get()->GetName()); }
};

}  // namespace model_test
