/*
 * Builds model data in memory from a few numbers, with no file access. The shapes made of cells
 * start from one vertex grid and its index list, the triangle from three corners, and all of them
 * pass through one helper that packs vertices, bounds, indices and a single material. The animated
 * shapes then add their own records to that finished mesh. They rely on the grid's vertex order,
 * row by row from the bottom, so a change to that order must be carried through to the indices,
 * the morph positions and the bone weights.
 */
#include "tools/model_shapes.h"

#include <cmath>
#include <cstring>

#include "platform/vertex_format.h"

namespace model_shapes {

namespace {

// Copied byte for byte into the model's vertex buffer. The order and number of these floats must
// therefore agree with the vertex format that Mesh declares: position, then one texture coordinate
// pair.
struct Vertex {
    float x, y, z, u, v;
};

constexpr float kPi = 3.14159265f;

// A grid of cols x rows cells over w x h, row by row from the bottom; u across, v down.
std::vector<Vertex> Grid(float w, float h, int cols, int rows) {
    // Both counts must be at least 1, since they are divisors. The result has (cols + 1) * (rows +
    // 1) vertices, and vertex (r, c) sits at r * (cols + 1) + c.
    std::vector<Vertex> vertices;
    for (int r = 0; r <= rows; ++r) {
        for (int c = 0; c <= cols; ++c) {
            const float fu = float(c) / float(cols), fv = float(r) / float(rows);
            // With w = 4 and cols = 2 the x values are -2, 0 and 2. The bottom row gets v = 1 and
            // the top row v = 0, because v runs down while y runs up.
            vertices.push_back({-w / 2 + fu * w, -h / 2 + fv * h, 0, fu, 1 - fv});
        }
    }
    return vertices;
}

// Two triangles per cell, clockwise as seen with y up.
std::vector<uint16_t> GridIndices(int cols, int rows) {
    std::vector<uint16_t> indices;
    const int across = cols + 1;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            // The cell's corners: a bottom left, b above it, d to the right of a, e above d. In
            // the first cell of a grid two columns wide they are 0, 3, 1 and 4, giving triangles 0
            // 3 4 and 4 1 0. Indices are 16 bits wide, which limits a grid to 65536 vertices.
            const uint16_t a = uint16_t(r * across + c), b = uint16_t(a + across);
            const uint16_t d = uint16_t(a + 1), e = uint16_t(b + 1);
            indices.insert(indices.end(), {a, b, e, e, d, a});
        }
    }
    return indices;
}

ModelData Mesh(const std::vector<Vertex>& vertices, std::vector<uint16_t> indices,
               const std::string& texture) {
    ModelData data;
    data.vertexFormat = platform::kFvfXyz | platform::kFvfTex1;
    data.vertexData.resize(vertices.size() * sizeof(Vertex));
    std::memcpy(data.vertexData.data(), vertices.data(), data.vertexData.size());
    for (const Vertex& v : vertices) data.bounds.AddPoint({v.x, v.y, v.z});
    ModelMaterial material;
    // Taken before `indices` is moved out below. The one material covers every triangle.
    material.triangleCount = uint32_t(indices.size() / 3);
    material.textureNames = {texture};
    data.materials.push_back(material);
    data.indices = std::move(indices);
    return data;
}

// A rotation about z as a quaternion, which needs half the angle in radians: degrees * pi / 360.
// For 90 degrees, z and w are both about 0.707.
Quaternion TurnZ(float degrees) {
    const float half = degrees * kPi / 360.0f;
    return {0, 0, std::sin(half), std::cos(half)};
}

}  // namespace

ModelData Quad(float w, float h, const std::string& texture, UvRect uv) {
    std::vector<Vertex> vertices = Grid(w, h, 1, 1);
    for (Vertex& v : vertices) {
        // Maps the grid's 0..1 coordinates into the rectangle: with v0 = 0 and v1 = 0.5, the
        // bottom edge moves from v = 1 to v = 0.5.
        v.u = uv.u0 + v.u * (uv.u1 - uv.u0);
        v.v = uv.v0 + v.v * (uv.v1 - uv.v0);
    }
    return Mesh(vertices, GridIndices(1, 1), texture);
}

ModelData Triangle(float w, float h, bool pointsDown, const std::string& texture) {
    // The lowest y. The centroid lies a third of the height from the base, so with h = 3 an upward
    // triangle runs from -1 to 2 and a downward one from -2 to 1.
    const float low = pointsDown ? -2 * h / 3 : -h / 3;
    auto corner = [&](float x, float y) {
        return Vertex{x, y, 0, (x + w / 2) / w, 1 - (y - low) / h};
    };
    // Each case lists its corners in its own order, because both have to come out clockwise.
    const std::vector<Vertex> vertices =
        pointsDown
            ? std::vector<Vertex>{corner(-w / 2, h / 3), corner(w / 2, h / 3), corner(0, low)}
            : std::vector<Vertex>{corner(-w / 2, low), corner(0, 2 * h / 3), corner(w / 2, low)};
    return Mesh(vertices, {0, 1, 2}, texture);
}

ModelData Sheet(float w, float h, const std::string& texture, uint32_t frames, uint32_t columns,
                const std::map<std::string, AnimationRange>& ranges) {
    // Rounds up so that a part-filled last row counts: 10 frames in 4 columns make (10 + 3) / 4 =
    // 3 rows, each frame 1/4 wide and 1/3 high. Zero columns or rows are treated as one, which
    // avoids a division by zero.
    const uint32_t rowCount = columns ? (frames + columns - 1) / columns : 1;
    const float frameWidth = columns ? 1.0f / float(columns) : 1.0f;
    const float frameHeight = 1.0f / float(rowCount ? rowCount : 1);
    ModelData data = Quad(w, h, texture, UvRect{0, 0, frameWidth, frameHeight});
    data.textureAnimation = TextureAnimationDesc{frameWidth, frameHeight, frames, columns, ranges};
    return data;
}

ModelData MorphStrip(float w, float h, int cols, int rows, const std::string& texture,
                     const std::vector<MorphKey>& keys,
                     const std::map<std::string, AnimationRange>& ranges) {
    const std::vector<Vertex> vertices = Grid(w, h, cols, rows);
    ModelData data = Mesh(vertices, GridIndices(cols, rows), texture);
    MorphChannel channel{kMorphPosition, {}};
    for (const MorphKey& key : keys) {
        std::vector<Vec3> positions;
        for (const Vertex& v : vertices) {
            // Scales the distance from the left edge, which stays put. With w = 4 and edge 0.5, x
            // = -2, 0, 2 becomes -2, -1, 0. Texture coordinates are not changed, so the picture is
            // squeezed along with the strip.
            positions.push_back({-w / 2 + (v.x + w / 2) * key.edge, v.y, v.z});
        }
        channel.keys.push_back(std::move(positions));
        // One time is added for each set of positions, which keeps the two lists the same length.
        data.morphKeyTimes.push_back(key.time);
    }
    data.morphChannels.push_back(std::move(channel));
    data.morphRanges = ranges;
    return data;
}

ModelData SkinnedStrip(float w, float h, const std::string& texture, const std::string& set,
                       float turn, float bend) {
    const std::vector<Vertex> vertices = Grid(w, h, 2, 1);
    ModelData data = Mesh(vertices, GridIndices(2, 1), texture);
    data.boneNames = {"left", "right"};
    data.bones = {ModelBone{"left", {}, kIdentityMatrix}, ModelBone{"right", {}, kIdentityMatrix}};
    for (uint32_t i = 0; i < vertices.size(); ++i) {
        // A grid of two columns has three vertices to a row, so the remainder is the vertex
        // column. The outer columns follow one bone each; the middle one is shared half and half,
        // its weights adding up to 1, so the strip bends there without tearing.
        const int column = int(i % 3);
        if (column == 0) data.bones[0].influences.push_back({i, 1.0f});
        if (column == 1) {
            data.bones[0].influences.push_back({i, 0.5f});
            data.bones[1].influences.push_back({i, 0.5f});
        }
        if (column == 2) data.bones[1].influences.push_back({i, 1.0f});
    }
    data.frames = {ModelFrameDesc{"left_frame", 0, {ModelFrameDesc{"right_frame", 1, {}}}}};
    data.keyTimes = {0, 0.25f, 0.5f, 0.75f, 1};
    data.animationSets[set] = SkeletonAnimationDesc{set, 0, 1};
    SkeletonTrack sway{"left_frame", {}, {}, {}};
    SkeletonTrack bent{"right_frame", {}, {}, {}};
    // One factor for each entry of keyTimes: rest, full swing, rest, full swing the other way,
    // rest. First and last are equal, so a repeat has no jump. A change in the number of times
    // needs the same change here.
    for (float f : {0.0f, 1.0f, 0.0f, -1.0f, 0.0f}) {
        sway.rotations.push_back(TurnZ(turn * f));
        bent.rotations.push_back(TurnZ(bend * f));
    }
    data.tracks = {sway, bent};
    return data;
}

}  // namespace model_shapes
