/*
 * Packs bytes into a size field plus a zlib stream and unpacks them under strict checks. A reader
 * calls ReadRawSize first, allocates that many bytes, then passes the same size to Unpack, which
 * accepts the stream only if both its input and its output lengths match exactly.
 */
#include "core/resources/zlib_blob.h"

#include <zlib.h>

#include <cstring>

namespace zlib_blob {
namespace {

constexpr size_t kHeaderSize = 4;

void PutU32(unsigned char* out, uint32_t value) {
    // Low byte first whatever the machine's order: 300 is stored as 2C 01 00 00.
    for (int i = 0; i < 4; ++i) out[i] = static_cast<unsigned char>(value >> (8 * i));
}

uint32_t GetU32(const unsigned char* in) {
    // Each byte is widened before the shift, as a high byte of 0x80 or more would overflow a
    // signed int.
    return uint32_t(in[0]) | uint32_t(in[1]) << 8 | uint32_t(in[2]) << 16 | uint32_t(in[3]) << 24;
}

}  // namespace

size_t PackBound(size_t rawSize) {
    return kHeaderSize + compressBound(uLong(rawSize));
}

size_t Pack(const void* data, size_t size, void* out, size_t outCapacity) {
    // A capacity below the header size would wrap around in the subtraction below.
    if (size > kMaxRawSize || outCapacity < kHeaderSize) return 0;
    auto* bytes = static_cast<unsigned char*>(out);
    // Holds the room available on the way in and the length of the stream after compress returns.
    uLongf packed = uLongf(outCapacity - kHeaderSize);
    if (compress(bytes + kHeaderSize, &packed, static_cast<const Bytef*>(data), uLong(size)) !=
        Z_OK) {
        return 0;
    }
    PutU32(bytes, uint32_t(size));
    return kHeaderSize + packed;
}

bool ReadRawSize(const void* blob, size_t size, uint32_t& rawSize, std::string& error) {
    if (size < kHeaderSize) {
        error = "blob of " + std::to_string(size) + " bytes has no size field";
        return false;
    }
    rawSize = GetU32(static_cast<const unsigned char*>(blob));
    // For a 14-byte blob the limit is 10 * 1032 + 64 = 10384. The product is taken in 64 bits so
    // that it can't wrap for a large blob.
    const uint64_t limit = (uint64_t(size) - kHeaderSize) * kMaxRatio + kSlack;
    if (rawSize > limit || rawSize > kMaxRawSize) {
        error = "stated size " + std::to_string(rawSize) + " is impossible for a " +
                std::to_string(size) + "-byte blob";
        return false;
    }
    return true;
}

bool Unpack(const void* blob, size_t size, void* out, uint32_t rawSize, std::string& error) {
    // Checked again because the stream length below is a subtraction that would wrap.
    if (size < kHeaderSize) {
        error = "blob has no size field";
        return false;
    }
    const auto* stream = static_cast<const Bytef*>(blob) + kHeaderSize;
    uLong streamSize = uLong(size - kHeaderSize);
    // Goes in as the room in the output and comes back as the number of bytes written; streamSize
    // likewise comes back as the bytes consumed.
    uLongf produced = rawSize;
    // zlib wants a writable byte even for an empty result.
    Bytef spare = 0;
    Bytef* target = rawSize > 0 ? static_cast<Bytef*>(out) : &spare;
    const int code = uncompress2(target, &produced, stream, &streamSize);
    // A full output with data still to come means the stated size is too small, for example 100
    // for a stream of 120 bytes. It gets its own message in place of zlib's general one.
    if (code == Z_BUF_ERROR && produced == rawSize) {
        error = "stream inflates to more than the stated " + std::to_string(rawSize) + " bytes";
        return false;
    }
    if (code != Z_OK) {
        error = std::string("zlib error ") + zError(code);
        return false;
    }
    // A valid stream can also end early, giving 80 bytes where 100 were stated.
    if (produced != rawSize) {
        error = "stream inflates to " + std::to_string(produced) + " bytes, not the stated " +
                std::to_string(rawSize);
        return false;
    }
    // In a 50-byte blob the stream has 46 bytes; if zlib consumed 40, the message reports 6 left
    // over.
    if (streamSize != size - kHeaderSize) {
        error =
            std::to_string(size - kHeaderSize - streamSize) + " bytes follow the end of the stream";
        return false;
    }
    return true;
}

}  // namespace zlib_blob
