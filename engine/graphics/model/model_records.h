// The records of a model file: one indexed triangle mesh, its materials and at most one kind of
// animation data (a skeleton with keyed sets, morph targets or a sprite sheet). ModelData is the
// file's content as read; the model class adds the buffers made from it.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "graphics/math/bounding_box.h"
#include "graphics/math/matrix.h"
#include "graphics/math/quaternion.h"
#include "graphics/math/vec3.h"

struct TextureKey {
    Vec3 value;
    float time = 0.0f;
};

struct ModelMaterial {
    uint32_t startIndex = 0;
    uint32_t triangleCount = 0;
    // Kept with the model; nothing draws with these three.
    std::vector<std::array<std::vector<TextureKey>, 4>> textureKeys;
    std::vector<uint32_t> indexList;
    std::vector<Matrix> textureMatrices;
    // One per texture stage; an empty name leaves the stage without texture.
    std::vector<std::string> textureNames;
};

struct SkeletonAnimationDesc {
    std::string name;  // per-name durations are looked up under this
    float start = 0.0f;
    float end = 0.0f;
};

// Key i of each list belongs to key time i of the model's key times.
struct SkeletonTrack {
    std::string frameName;
    std::vector<Vec3> scales;
    std::vector<Quaternion> rotations;
    std::vector<Vec3> positions;
};

struct BoneInfluence {
    uint32_t vertex = 0;
    float weight = 0.0f;
};

struct ModelBone {
    std::string name;
    std::vector<BoneInfluence> influences;
    Matrix offset = kIdentityMatrix;
};

struct ModelFrameDesc {
    std::string name;
    uint32_t boneIndex = 0;  // at or past the bone count: the frame drives no bone
    std::vector<ModelFrameDesc> children;
};

// What a morph channel writes into each vertex.
enum MorphComponent : uint32_t {
    kMorphPosition = 0,
    kMorphNormal = 1,
    kMorphDiffuse = 2,
    kMorphTexCoord1 = 3,  // 3..10: texture coordinate sets 1..8
    kMorphLastComponent = 10,
};

struct MorphChannel {
    uint32_t component = kMorphPosition;
    std::vector<std::vector<Vec3>> keys;  // per key time, one value per vertex
};

// A named range: key times for morphing, frame numbers for sprite sheets.
struct AnimationRange {
    float first = 0.0f;
    float last = 0.0f;
    float duration = 0.0f;  // seconds for one pass
    bool loop = false;
};

struct TextureAnimationDesc {
    float frameWidth = 0.0f;
    float frameHeight = 0.0f;
    uint32_t frameCount = 0;
    uint32_t columns = 0;
    std::map<std::string, AnimationRange> ranges;
};

struct ModelData {
    BoundingBox bounds;
    uint32_t vertexFormat = 0;
    std::string shaderName;
    std::vector<uint8_t> vertexData;
    std::vector<uint16_t> indices;
    std::vector<ModelMaterial> materials;
    std::map<std::string, SkeletonAnimationDesc> animationSets;
    std::vector<float> keyTimes;
    std::vector<SkeletonTrack> tracks;
    std::vector<std::string> boneNames;
    std::vector<ModelBone> bones;
    std::vector<ModelFrameDesc> frames;
    std::vector<MorphChannel> morphChannels;
    std::vector<float> morphKeyTimes;
    std::map<std::string, AnimationRange> morphRanges;
    TextureAnimationDesc textureAnimation;
};

// Frames deeper than this make a file bad (the tree is walked recursively).
constexpr int kMaxFrameDepth = 64;
