/*
 * Turns the front of a BMP file into a BmpHeader that the pixel readers work from. ReadBmpHeader
 * checks that the stated info header fits, then calls ReadSizes, ReadMasks and ReadPalette in that
 * order: the masks depend on the pixel size and compression, and the palette starts where the
 * masks end. ReadPalette also checks the pixel data offset, which the final subspan relies on. A
 * failed read may leave the header partly filled, so its contents count only after true.
 */
#include "graphics/image/bmp_header.h"

#include <cstring>

#include "graphics/image/image.h"
#include "graphics/image/image_bytes.h"

using image_bytes::U32;
using image_bytes::U16;
using image_bytes::Fail;

namespace {

constexpr size_t kCoreHeader = 12;
constexpr size_t kInfoHeader = 40;
constexpr size_t kMaskBytes = 12;  // red, green, blue after a 40-byte header

// Sizes, pixel size and compression from the core header or a larger one.
bool ReadSizes(std::span<const uint8_t> bytes, size_t infoSize, BmpHeader& header,
               std::string& error) {
    const bool core = infoSize == kCoreHeader;
    // Held in 64 bits so that negating the lowest 32-bit height cannot overflow: -2147483648
    // becomes 2147483648 and fails the range check below. Core sizes are unsigned, so a core
    // picture is never top down.
    const int64_t width = core ? U16(bytes, 18) : int64_t{static_cast<int32_t>(U32(bytes, 18))};
    int64_t height = core ? U16(bytes, 20) : int64_t{static_cast<int32_t>(U32(bytes, 22))};
    header.bits = U16(bytes, core ? 24 : 28);
    header.compression = core ? kBmpRgb : U32(bytes, 30);
    header.topDown = height < 0;
    if (height < 0) height = -height;
    if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide) {
        return Fail(error, "image size out of range");
    }
    header.width = static_cast<int>(width);
    header.height = static_cast<int>(height);
    const int bits = header.bits;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) {
        return Fail(error, "bmp: unsupported pixel size");
    }
    if (header.compression == kBmpBitFields && bits != 16 && bits != 32) {
        return Fail(error, "bmp: bit-field masks on pixels of neither 16 nor 32 bits");
    }
    return true;
}

// The masks the pixel size implies, or those the file gives for bit fields: inside a header
// of 52 bytes or more (alpha from 56), else right after the 40-byte header. Returns the
// bytes the masks take after the header.
size_t ReadMasks(std::span<const uint8_t> bytes, size_t infoSize, BmpHeader& header) {
    if (header.compression != kBmpBitFields) {
        // Without bit fields, 16-bit pixels are 5-5-5 with the top bit unused, and 32-bit pixels
        // carry alpha in the top byte.
        if (header.bits == 16) header.masks = {0x7c00, 0x3e0, 0x1f, 0};
        if (header.bits == 24) header.masks = {0xff0000, 0xff00, 0xff, 0};
        if (header.bits == 32) header.masks = {0xff0000, 0xff00, 0xff, 0xff000000};
        return 0;
    }
    // Offset 54 serves both layouts: a larger header keeps its masks right behind its first 40
    // bytes, just where loose ones follow a 40-byte header. Only loose masks add 12 bytes, because
    // the others are already counted in the header size.
    constexpr size_t kMasksAt = kBmpFileHeader + kInfoHeader;
    for (size_t i = 0; i < 3; ++i) header.masks[i] = U32(bytes, kMasksAt + 4 * i);
    header.masks[3] = infoSize >= kInfoHeader + 16 ? U32(bytes, kMasksAt + 12) : 0;
    return infoSize >= kInfoHeader + kMaskBytes ? 0 : kMaskBytes;
}

// The palette before the pixel data: the core header's three-byte entries as many as lie
// there (it has no count), the others' four-byte entries as many as the header counts.
bool ReadPalette(std::span<const uint8_t> bytes, size_t infoSize, size_t tableStart,
                 BmpHeader& header, std::string& error) {
    // The copy below replaces only three bytes of an entry, so the alpha of 255 set here stays and
    // a fourth byte in the file is ignored.
    for (auto& entry : header.palette) entry = {0, 0, 0, 255};
    const uint64_t dataOffset = U32(bytes, 10);
    if (dataOffset > bytes.size()) return Fail(error, "bmp: pixel data past the file's end");
    if (tableStart > dataOffset) return Fail(error, "bmp: pixel data inside the header");
    // The offset checks above apply to every pixel size, so they come before this return.
    if (header.bits > 8) return true;
    const uint64_t maxColours = uint64_t{1} << header.bits;
    const bool core = infoSize == kCoreHeader;
    const size_t entrySize = core ? 3 : 4;
    // For a 4-bit core picture with its pixels at 74, the table starts at 26 and (74 - 26) / 3
    // gives 16 entries. A count of 0 means the full table, which must still fit before the pixel
    // data.
    uint64_t colours = core ? (dataOffset - tableStart) / entrySize : U32(bytes, 46);
    if (colours == 0 || (core && colours > maxColours)) colours = maxColours;
    if (colours > maxColours) return Fail(error, "bmp: palette larger than its pixels index");
    if (tableStart + entrySize * colours > dataOffset) return Fail(error, "bmp: palette cut short");
    for (size_t i = 0; i < colours; ++i) {
        std::memcpy(header.palette[i].data(), &bytes[tableStart + entrySize * i], 3);
    }
    return true;
}

}  // namespace

bool IsBmp(std::span<const uint8_t> bytes) {
    return bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M';
}

uint32_t BmpCompression(std::span<const uint8_t> bytes) {
    if (!IsBmp(bytes) || bytes.size() < kBmpFileHeader + kInfoHeader) return kBmpRgb;
    return U32(bytes, kBmpFileHeader) >= kInfoHeader ? U32(bytes, 30) : kBmpRgb;
}

bool ReadBmpHeader(std::span<const uint8_t> bytes, BmpHeader& header, std::string& error) {
    header = BmpHeader{};
    if (!IsBmp(bytes) || bytes.size() < kBmpFileHeader + 4) {
        return Fail(error, "bmp: header cut short");
    }
    const uint32_t infoSize = U32(bytes, kBmpFileHeader);
    if (infoSize != kCoreHeader && infoSize < kInfoHeader) {
        return Fail(error, "bmp: unknown header size");
    }
    if (infoSize > bytes.size() - kBmpFileHeader) return Fail(error, "bmp: header cut short");
    if (!ReadSizes(bytes, infoSize, header, error)) return false;
    const size_t headerEnd = kBmpFileHeader + infoSize;
    // Loose masks lie outside the header length checked above, and ReadMasks does not test for
    // them itself.
    if (header.compression == kBmpBitFields && infoSize < kInfoHeader + kMaskBytes &&
        bytes.size() - headerEnd < kMaskBytes) {
        return Fail(error, "bmp: bit-field masks cut short");
    }
    const size_t masks = ReadMasks(bytes, infoSize, header);
    if (!ReadPalette(bytes, infoSize, headerEnd + masks, header, error)) return false;
    header.pixels = bytes.subspan(U32(bytes, 10));
    return true;
}
