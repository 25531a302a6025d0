/*
 * Reads and writes the five key lists in one fixed order without tags, so both functions must
 * change together; reading stops at the first list that fails.
 */
#include "scene/motion_keys.h"

#include "core/files/stream_io.h"

bool ReadMotionKeys(cStream& in, MotionKeys& keys) {
    return ReadVector16(in, keys.positions) && ReadVector16(in, keys.rotations) &&
           ReadVector16(in, keys.scales) && ReadVector16(in, keys.colors) &&
           ReadVector4(in, keys.times);
}

void WriteMotionKeys(cStream& out, const MotionKeys& keys) {
    WriteVector16(out, keys.positions);
    WriteVector16(out, keys.rotations);
    WriteVector16(out, keys.scales);
    WriteVector16(out, keys.colors);
    WriteVector4(out, keys.times);
}
