// The "Zlib" blob form over plain bytes: a u32 little-endian uncompressed size, then one zlib
// stream of exactly that many bytes. Packs store compressed resources this way; the stream
// classes of the archiver wrap these functions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace zlib_blob {

// Largest expansion deflate can encode (about 1032:1), plus room for a tiny stream: a stated
// size beyond this cannot be real and is refused before anything is allocated.
constexpr uint64_t kMaxRatio = 1032;
constexpr uint64_t kSlack = 64;
// Sizes travel through the streams' int fields.
constexpr uint64_t kMaxRawSize = 0x7FFFFFFF;

// Bytes Pack may need for `rawSize` input bytes.
size_t PackBound(size_t rawSize);

// Writes the blob for `data` into `out` (at least PackBound(size) bytes); returns the blob's
// length, or 0 when zlib fails or the input is too large for the 32-bit header.
size_t Pack(const void* data, size_t size, void* out, size_t outCapacity);

// The stated uncompressed size of `blob`, or false (with `error` set) when the blob is too
// short to hold one or states more than its stream could possibly inflate to.
bool ReadRawSize(const void* blob, size_t size, uint32_t& rawSize, std::string& error);

// Inflates the blob's stream into `out`, which holds exactly the stated raw size. Fails, with
// `error` set, unless the stream is well formed, ends exactly at the blob's end and inflates
// to exactly the stated size.
bool Unpack(const void* blob, size_t size, void* out, uint32_t rawSize, std::string& error);

}  // namespace zlib_blob
