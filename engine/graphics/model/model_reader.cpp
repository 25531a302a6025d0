/*
 * Parses a model file in one forward pass. ReadModelData puts a Cursor on the bytes, ReadSections
 * fills the sections in the same order in which WriteModelData writes them, and ValidateModelData
 * then judges the content. The section readers share only the cursor, which carries the position
 * and the first error. The file has no tags, so a failed read must stop the whole chain: nothing
 * after it could be located. Output is filled in place and may be half built until ReadModelData
 * clears it on failure.
 */
#include "graphics/model/model_reader.h"

#include <cstring>
#include <type_traits>

namespace {

// Smallest encodings of the listed records, for checking counts before allocating.
constexpr size_t kStringMin = 4;
constexpr size_t kListMin = 4;
// Four rows of three 4-byte floats.
constexpr size_t kStoredMatrix = 48;
// Two 4-byte numbers and four list counts, 24 bytes for a material whose lists are all empty. A
// minimum must never exceed the smallest real record, or Count would refuse good files.
constexpr size_t kMaterialMin = 8 + 4 * kListMin;
constexpr size_t kBoneMin = kStringMin + kListMin + kStoredMatrix;
constexpr size_t kFrameMin = kStringMin + 4 + kListMin;
constexpr size_t kSetMin = 2 * kStringMin + 8;
constexpr size_t kTrackMin = kStringMin + 3 * kListMin;
constexpr size_t kChannelMin = 4 + kListMin;
// A name, three floats and the one-byte loop flag.
constexpr size_t kRangeMin = kStringMin + 13;

// Borrows the bytes, which must outlive it. The position never passes the size, so Left() cannot
// wrap.
class Cursor {
public:
    Cursor(const uint8_t* bytes, size_t size) : m_bytes(bytes), m_size(size) {}

    size_t Left() const { return m_size - m_position; }

    bool Raw(void* target, size_t n, const char* what) {
        // Comparing with what is left, rather than adding n to the position, cannot overflow. A
        // refused read leaves the position where it was.
        if (n > Left()) return Fail(what, "is cut short");
        // An empty vector may hand over a null target, which memcpy must not be given even for
        // zero bytes.
        if (n > 0) std::memcpy(target, m_bytes + m_position, n);
        m_position += n;
        return true;
    }
    // Copies the bytes as they are in memory, so the file uses the machine's byte order and fields
    // need no alignment.
    template <class T>
    bool Value(T& value, const char* what) {
        static_assert(std::is_trivially_copyable_v<T>);
        return Raw(&value, sizeof(T), what);
    }
    // A list count whose elements take at least `minSize` bytes each.
    bool Count(uint32_t& n, size_t minSize, const char* what) {
        if (!Value(n, what)) return false;
        // Dividing avoids the overflow that n * minSize could cause. With 100 bytes left and 56
        // per bone, 100 / 56 = 1, so a count of 2 is refused before a caller resizes anything.
        if (minSize > 0 && n > Left() / minSize) return Fail(what, "counts more than the file holds");
        return true;
    }
    bool String(std::string& text, const char* what) {
        uint32_t n = 0;
        if (!Count(n, 1, what)) return false;
        // Count has already shown that n bytes are left, so they are taken without another check.
        // The length comes from the count, so zero bytes inside the text are kept.
        text.assign(reinterpret_cast<const char*>(m_bytes + m_position), n);
        m_position += n;
        return true;
    }
    // A list of plain records stored as they are in memory.
    template <class T>
    bool Records(std::vector<T>& values, const char* what) {
        uint32_t n = 0;
        if (!Count(n, sizeof(T), what)) return false;
        values.resize(n);
        return Raw(values.data(), size_t(n) * sizeof(T), what);
    }
    // Four rows of three floats; the fourth column is always 0, 0, 0, 1.
    bool StoredMatrix(Matrix& m, const char* what) {
        // Each row read below fills three floats only; the fourth column comes from this identity.
        m = kIdentityMatrix;
        for (int row = 0; row < 4; ++row) {
            if (!Raw(m.m[row], 12, what)) return false;
        }
        return true;
    }
    bool Fail(const char* what, const char* problem) {
        // The first problem is kept. Returning false lets callers fail and report in one
        // statement.
        if (m_error.empty()) m_error = std::string(what) + " " + problem;
        return false;
    }
    const std::string& Error() const { return m_error; }

private:
    const uint8_t* m_bytes;
    size_t m_size;
    size_t m_position = 0;
    std::string m_error;
};

bool ReadTextureKeys(Cursor& in, ModelMaterial& material) {
    uint32_t n = 0;
    // An entry is four lists, so even an empty one takes 16 bytes.
    if (!in.Count(n, 4 * kListMin, "texture keys")) return false;
    material.textureKeys.resize(n);
    for (auto& entry : material.textureKeys) {
        for (auto& keys : entry) {
            if (!in.Records(keys, "texture keys")) return false;
        }
    }
    return true;
}

bool ReadMaterial(Cursor& in, ModelMaterial& material) {
    if (!in.Value(material.startIndex, "material") ||
        !in.Value(material.triangleCount, "material") || !ReadTextureKeys(in, material) ||
        !in.Records(material.indexList, "material index list")) {
        return false;
    }
    uint32_t n = 0;
    if (!in.Count(n, kStoredMatrix, "texture matrices")) return false;
    material.textureMatrices.resize(n);
    for (Matrix& m : material.textureMatrices) {
        if (!in.StoredMatrix(m, "texture matrices")) return false;
    }
    if (!in.Count(n, kStringMin, "texture names")) return false;
    material.textureNames.resize(n);
    for (std::string& name : material.textureNames) {
        if (!in.String(name, "texture names")) return false;
    }
    return true;
}

bool ReadStrings(Cursor& in, std::vector<std::string>& strings, const char* what) {
    uint32_t n = 0;
    if (!in.Count(n, kStringMin, what)) return false;
    strings.resize(n);
    for (std::string& s : strings) {
        if (!in.String(s, what)) return false;
    }
    return true;
}

bool ReadBones(Cursor& in, std::vector<ModelBone>& bones) {
    uint32_t n = 0;
    if (!in.Count(n, kBoneMin, "bones")) return false;
    bones.resize(n);
    for (ModelBone& bone : bones) {
        if (!in.String(bone.name, "bone") || !in.Records(bone.influences, "bone influences") ||
            !in.StoredMatrix(bone.offset, "bone offset")) {
            return false;
        }
    }
    return true;
}

// Recurses once per level, with the top frames at depth 1. Frames at depth 64 are accepted: the
// call for their children has depth 65 but fails only if their count is above zero.
bool ReadFrames(Cursor& in, std::vector<ModelFrameDesc>& frames, int depth) {
    uint32_t n = 0;
    if (!in.Count(n, kFrameMin, "frames")) return false;
    if (n > 0 && depth > kMaxFrameDepth) return in.Fail("frame tree", "is nested too deeply");
    frames.resize(n);
    for (ModelFrameDesc& frame : frames) {
        if (!in.String(frame.name, "frame") || !in.Value(frame.boneIndex, "frame") ||
            !ReadFrames(in, frame.children, depth + 1)) {
            return false;
        }
    }
    return true;
}

bool ReadSets(Cursor& in, std::map<std::string, SkeletonAnimationDesc>& sets) {
    uint32_t n = 0;
    if (!in.Count(n, kSetMin, "animation sets")) return false;
    for (uint32_t i = 0; i < n; ++i) {
        std::string key;
        SkeletonAnimationDesc set;
        if (!in.String(key, "animation set") || !in.String(set.name, "animation set") ||
            !in.Value(set.start, "animation set") || !in.Value(set.end, "animation set")) {
            return false;
        }
        sets.emplace(key, set);  // a repeated key keeps the first
    }
    return true;
}

bool ReadTracks(Cursor& in, std::vector<SkeletonTrack>& tracks) {
    uint32_t n = 0;
    if (!in.Count(n, kTrackMin, "tracks")) return false;
    tracks.resize(n);
    for (SkeletonTrack& track : tracks) {
        if (!in.String(track.frameName, "track") || !in.Records(track.scales, "track scales") ||
            !in.Records(track.rotations, "track rotations") ||
            !in.Records(track.positions, "track positions")) {
            return false;
        }
    }
    return true;
}

bool ReadChannels(Cursor& in, std::vector<MorphChannel>& channels) {
    uint32_t n = 0;
    if (!in.Count(n, kChannelMin, "morph channels")) return false;
    channels.resize(n);
    for (MorphChannel& channel : channels) {
        uint32_t keys = 0;
        if (!in.Value(channel.component, "morph channel") ||
            !in.Count(keys, kListMin, "morph keys")) {
            return false;
        }
        channel.keys.resize(keys);
        for (auto& key : channel.keys) {
            if (!in.Records(key, "morph keys")) return false;
        }
    }
    return true;
}

bool ReadRanges(Cursor& in, std::map<std::string, AnimationRange>& ranges, const char* what) {
    uint32_t n = 0;
    if (!in.Count(n, kRangeMin, what)) return false;
    for (uint32_t i = 0; i < n; ++i) {
        std::string name;
        AnimationRange range;
        // Read as a byte and compared below, because copying a value other than 0 or 1 straight
        // into a bool would be undefined.
        uint8_t loop = 0;
        if (!in.String(name, what) || !in.Value(range.first, what) ||
            !in.Value(range.last, what) || !in.Value(range.duration, what) ||
            !in.Value(loop, what)) {
            return false;
        }
        range.loop = loop != 0;
        // As with the animation sets, a repeated name keeps its first range.
        ranges.emplace(name, range);
    }
    return true;
}

// The && chain runs strictly left to right and stops at the first failure, so its order is the
// file layout. A field added here needs its counterpart at the same place in WriteModelData.
bool ReadSections(Cursor& in, ModelData& out) {
    return in.Value(out.bounds.min, "bounds") && in.Value(out.bounds.max, "bounds") &&
           in.String(out.shaderName, "shader name") &&
           in.Value(out.vertexFormat, "vertex format") &&
           in.Records(out.vertexData, "vertex data") && in.Records(out.indices, "indices") &&
           [&] {
               // A lambda called on the spot, so that the loop over the materials runs between the
               // indices and the bone names.
               uint32_t n = 0;
               if (!in.Count(n, kMaterialMin, "materials")) return false;
               out.materials.resize(n);
               for (ModelMaterial& material : out.materials) {
                   if (!ReadMaterial(in, material)) return false;
               }
               return true;
           }() &&
           ReadStrings(in, out.boneNames, "bone names") && ReadBones(in, out.bones) &&
           ReadFrames(in, out.frames, 1) && ReadSets(in, out.animationSets) &&
           in.Records(out.keyTimes, "key times") && ReadTracks(in, out.tracks) &&
           ReadChannels(in, out.morphChannels) && in.Records(out.morphKeyTimes, "morph key times") &&
           ReadRanges(in, out.morphRanges, "morph ranges") &&
           in.Value(out.textureAnimation.frameWidth, "texture animation") &&
           in.Value(out.textureAnimation.frameHeight, "texture animation") &&
           in.Value(out.textureAnimation.frameCount, "texture animation") &&
           in.Value(out.textureAnimation.columns, "texture animation") &&
           ReadRanges(in, out.textureAnimation.ranges, "texture ranges");
}

}  // namespace

bool ReadModelData(const uint8_t* bytes, size_t size, ModelData& out, std::string& error) {
    // Starting from empty matters for the maps: the lists are resized, but emplace would keep
    // entries from an earlier read.
    out = ModelData{};
    Cursor in(bytes, size);
    bool ok = ReadSections(in, out);
    // Empty after a good parse, which also clears the caller's old text; validation may then put
    // its own reason there. Bytes after the last section are ignored.
    error = in.Error();
    if (ok) ok = ValidateModelData(out, error);
    if (!ok) out = ModelData{};
    return ok;
}
