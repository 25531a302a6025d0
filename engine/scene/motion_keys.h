// The key frames of one motion and their file layout: four counted lists of 16-byte keys
// (positions, rotations, scales, colours) and a counted list of float key times, little-endian,
// without header. Key i of every list belongs to time i; a list may hold fewer keys than there
// are times.
#pragma once

#include <vector>

#include "graphics/math/quaternion.h"

class cStream;

// A position or scale key: x, y, z and a fourth value that is not used.
struct MotionVectorKey {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float unused = 0.0f;
};

// Colour keys are stored red, green, blue, alpha.
struct MotionColorKey {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
};

struct MotionKeys {
    std::vector<MotionVectorKey> positions;
    std::vector<Quaternion> rotations;
    // Offsets added to the object's own scale.
    std::vector<MotionVectorKey> scales;
    std::vector<MotionColorKey> colors;
    // Ascending.
    std::vector<float> times;
};

// Every count is checked against the bytes left; false on a damaged or short file, with
// `keys` unspecified.
bool ReadMotionKeys(cStream& in, MotionKeys& keys);
void WriteMotionKeys(cStream& out, const MotionKeys& keys);
