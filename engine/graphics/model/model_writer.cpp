/*
 * Turns ModelData into the byte form that ReadModelData accepts, by appending to one growing
 * buffer. WriteModelData fixes the order of the sections and passes the larger ones to helpers
 * that share the same Output. No tags or offsets are written, so a field is known only by its
 * place, and each change of order or type must be made in the reader too. The content is written
 * unchecked; the reader's validation decides whether it is usable.
 */
#include "graphics/model/model_writer.h"

#include <cstring>
#include <string>
#include <type_traits>

namespace {

class Output {
public:
    // Stores the value's bytes as they are in memory, matching Cursor::Value, so the type's size
    // is part of the format.
    template <class T>
    void Value(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        Raw(&value, sizeof(T));
    }
    void Raw(const void* data, size_t n) {
        const auto* bytes = static_cast<const uint8_t*>(data);
        m_bytes.insert(m_bytes.end(), bytes, bytes + n);
    }
    // Counts take 32 bits in the file, so a list must stay below 2^32 elements.
    void Count(size_t n) { Value(uint32_t(n)); }
    void String(const std::string& text) {
        Count(text.size());
        Raw(text.data(), text.size());
    }
    // The memory layout of T is the file format: adding or reordering fields in TextureKey or
    // BoneInfluence changes what existing files mean.
    template <class T>
    void Records(const std::vector<T>& values) {
        Count(values.size());
        Raw(values.data(), values.size() * sizeof(T));
    }
    void StoredMatrix(const Matrix& m) {
        // Twelve bytes drop the fourth column, which comes back as 0, 0, 0, 1; a matrix with other
        // values there would not survive the round trip.
        for (int row = 0; row < 4; ++row) Raw(m.m[row], 12);
    }
    void Strings(const std::vector<std::string>& strings) {
        Count(strings.size());
        for (const std::string& s : strings) String(s);
    }
    void Ranges(const std::map<std::string, AnimationRange>& ranges) {
        Count(ranges.size());
        for (const auto& [name, range] : ranges) {
            String(name);
            Value(range.first);
            Value(range.last);
            Value(range.duration);
            // Written as one byte of 0 or 1, whatever the size of bool.
            Value(uint8_t(range.loop ? 1 : 0));
        }
    }
    // Depth first, with each frame followed directly by its children. A with child B, then C,
    // becomes 2, A, 1, B, 0, C, 0, leaving out the bone indices. Depth is not limited here, but
    // the reader refuses trees deeper than kMaxFrameDepth.
    void Frames(const std::vector<ModelFrameDesc>& frames) {
        Count(frames.size());
        for (const ModelFrameDesc& frame : frames) {
            String(frame.name);
            Value(frame.boneIndex);
            Frames(frame.children);
        }
    }
    std::vector<uint8_t>& Bytes() { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
};

void WriteMaterials(Output& out, const std::vector<ModelMaterial>& materials) {
    out.Count(materials.size());
    for (const ModelMaterial& material : materials) {
        out.Value(material.startIndex);
        out.Value(material.triangleCount);
        out.Count(material.textureKeys.size());
        for (const auto& entry : material.textureKeys) {
            // The four lists of an entry are a fixed number, so no count precedes them.
            for (const auto& keys : entry) out.Records(keys);
        }
        out.Records(material.indexList);
        out.Count(material.textureMatrices.size());
        for (const Matrix& m : material.textureMatrices) out.StoredMatrix(m);
        out.Strings(material.textureNames);
    }
}

void WriteSkeleton(Output& out, const ModelData& data) {
    out.Strings(data.boneNames);
    out.Count(data.bones.size());
    for (const ModelBone& bone : data.bones) {
        out.String(bone.name);
        out.Records(bone.influences);
        out.StoredMatrix(bone.offset);
    }
    out.Frames(data.frames);
    out.Count(data.animationSets.size());
    for (const auto& [key, set] : data.animationSets) {
        // The map key and the set's own name are separate fields and may differ, so both are
        // stored.
        out.String(key);
        out.String(set.name);
        out.Value(set.start);
        out.Value(set.end);
    }
    out.Records(data.keyTimes);
    out.Count(data.tracks.size());
    for (const SkeletonTrack& track : data.tracks) {
        out.String(track.frameName);
        out.Records(track.scales);
        out.Records(track.rotations);
        out.Records(track.positions);
    }
}

}  // namespace

std::vector<uint8_t> WriteModelData(const ModelData& data) {
    Output out;
    out.Value(data.bounds.min);
    out.Value(data.bounds.max);
    out.String(data.shaderName);
    out.Value(data.vertexFormat);
    out.Records(data.vertexData);
    out.Records(data.indices);
    WriteMaterials(out, data.materials);
    WriteSkeleton(out, data);
    out.Count(data.morphChannels.size());
    for (const MorphChannel& channel : data.morphChannels) {
        out.Value(channel.component);
        out.Count(channel.keys.size());
        for (const auto& key : channel.keys) out.Records(key);
    }
    out.Records(data.morphKeyTimes);
    out.Ranges(data.morphRanges);
    out.Value(data.textureAnimation.frameWidth);
    out.Value(data.textureAnimation.frameHeight);
    out.Value(data.textureAnimation.frameCount);
    out.Value(data.textureAnimation.columns);
    out.Ranges(data.textureAnimation.ranges);
    // Bytes() returns a reference to a member, so without the move the whole buffer would be
    // copied; `out` is not used again.
    return std::move(out.Bytes());
}
