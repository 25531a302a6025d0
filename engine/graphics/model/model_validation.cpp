// The consistency checks of a model's content: what the instances and animators index must lie
// inside what the model holds.
#include <cmath>
#include <map>
#include <string>

#include "graphics/model/model_reader.h"
#include "platform/vertex_format.h"

namespace {

bool Fail(std::string& error, const std::string& text) {
    error = text;
    return false;
}

// Works out how many whole vertices there are and holds each index, material range and bone
// influence against that mesh.
bool CheckMesh(const ModelData& data, std::string& error) {
    const platform::VertexLayout layout = platform::MakeVertexLayout(data.vertexFormat);
    // Hit tests read the first three floats of a vertex as its position.
    if (layout.position != 0 || layout.positionFloats < 3) {
        return Fail(error, "vertex format has no position");
    }
    // Rounds down, so a partial vertex at the end does not count: 100 bytes at a stride of 32 give
    // 3 vertices.
    const size_t vertices = data.vertexData.size() / size_t(layout.stride);
    for (uint16_t index : data.indices) {
        if (index >= vertices) return Fail(error, "index past the vertex data");
    }
    for (const ModelMaterial& material : data.materials) {
        // Widened to 64 bits because the product can pass 32: 1431655766 triangles times 3 would
        // wrap to 2 and look valid. An end equal to the index count is allowed.
        const uint64_t end = uint64_t(material.startIndex) + 3 * uint64_t(material.triangleCount);
        if (end > data.indices.size()) return Fail(error, "material range past the indices");
    }
    for (const ModelBone& bone : data.bones) {
        for (const BoneInfluence& influence : bone.influences) {
            if (influence.vertex >= vertices) return Fail(error, "bone influence past the vertices");
        }
    }
    return true;
}

// An empty list is fine, but one with keys needs at least one per key time, because both are
// indexed by the same number. For 10 key times, 0, 10 or 12 keys pass and 9 do not.
bool KeysFit(size_t keys, size_t keyTimes) {
    return keys == 0 || keys >= keyTimes;
}

bool CheckSkeleton(const ModelData& data, std::string& error) {
    // Only sets require key times; tracks without sets are left to the key counts below.
    if (!data.animationSets.empty() && data.keyTimes.empty()) {
        return Fail(error, "animation sets without key times");
    }
    for (const SkeletonTrack& track : data.tracks) {
        if (!KeysFit(track.scales.size(), data.keyTimes.size()) ||
            !KeysFit(track.rotations.size(), data.keyTimes.size()) ||
            !KeysFit(track.positions.size(), data.keyTimes.size())) {
            return Fail(error, "track " + track.frameName + " has fewer keys than key times");
        }
    }
    return true;
}

// Whether a vertex of this format has room for what the channel writes.
bool ChannelFits(uint32_t component, const platform::VertexLayout& layout) {
    if (component == kMorphPosition || component == kMorphDiffuse) return true;
    // A negative offset marks a format without normals.
    if (component == kMorphNormal) return layout.normal >= 0;
    // Component 5 gives set 2, the third one, so the format needs at least three sets and two
    // floats in that one.
    const int set = int(component - kMorphTexCoord1);
    return set < layout.texCount && layout.texCoordFloats[set] >= 2;
}

bool CheckMorph(const ModelData& data, std::string& error) {
    if (data.morphChannels.empty()) return true;
    if (data.morphKeyTimes.empty()) return Fail(error, "morph channels without key times");
    const platform::VertexLayout layout = platform::MakeVertexLayout(data.vertexFormat);
    const size_t vertices = data.vertexData.size() / size_t(layout.stride);
    for (const MorphChannel& channel : data.morphChannels) {
        // The upper limit is tested first, because ChannelFits turns the component into an array
        // index.
        if (channel.component > kMorphLastComponent || !ChannelFits(channel.component, layout)) {
            return Fail(error, "morph channel component " + std::to_string(channel.component) +
                                   " is not in the vertex format");
        }
        if (channel.keys.size() < data.morphKeyTimes.size()) {
            return Fail(error, "morph channel has fewer keys than key times");
        }
        for (const auto& key : channel.keys) {
            // A key may cover fewer vertices than the mesh has, but not more, as value i belongs
            // to vertex i.
            if (key.size() > vertices) return Fail(error, "morph key past the vertices");
        }
    }
    return true;
}

// The animators compute frames and keys from these; NaN or infinity has no frame.
bool RangesAreFinite(const std::map<std::string, AnimationRange>& ranges) {
    for (const auto& [name, range] : ranges) {
        if (!std::isfinite(range.first) || !std::isfinite(range.last) ||
            !std::isfinite(range.duration)) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool ValidateModelData(const ModelData& data, std::string& error) {
    // CheckMesh comes first: CheckMorph takes for granted that the format has a position. The
    // first failing check supplies the reason.
    if (!CheckMesh(data, error) || !CheckSkeleton(data, error) || !CheckMorph(data, error)) {
        return false;
    }
    if (!RangesAreFinite(data.morphRanges) || !RangesAreFinite(data.textureAnimation.ranges)) {
        return Fail(error, "animation range value that is not a finite number");
    }
    // Frames are laid out in rows of `columns`, so zero columns leave them no place. With a frame
    // count of 0 there is no sheet and the columns do not matter.
    if (data.textureAnimation.frameCount > 0 && data.textureAnimation.columns == 0) {
        return Fail(error, "sprite sheet without columns");
    }
    return true;
}
