/*
 * Decodes a BMP with plain or masked pixels into a BGRA picture. ReadBmp gets the checked header,
 * works out the row stride and makes sure the pixel data is long enough before it allocates. A
 * cRowReader then converts row by row, through the palette for up to 8 bits a pixel and through
 * the channel masks above that. The result is built in a local image, so a failed read leaves the
 * output empty.
 */
#include "graphics/image/bmp_reader.h"

#include <bit>
#include <cstring>

#include "graphics/image/bmp_header.h"
#include "graphics/image/image_bytes.h"

using image_bytes::Fail;

namespace {

// One channel's mask: where its bits start and how many it spans (holes included).
struct Channel {
    uint32_t mask = 0;
    int shift = 0, width = 0;

    explicit Channel(uint32_t m) : mask(m) {
        if (m == 0) return;
        // For the mask 0x7e0 the shift is 5 and the width is 32 - 21 - 5 = 6.
        shift = std::countr_zero(m);
        width = 32 - std::countl_zero(m) - shift;
    }

    // The channel's bits widened (or narrowed) to eight.
    uint8_t Of(uint32_t pixel) const {
        if (width == 0) return 0;
        const uint32_t value = (pixel & mask) >> shift;
        if (width >= 8) return static_cast<uint8_t>(value >> (width - 8));
        uint32_t repeated = 0;
        int filled = 0;
        // A five-bit 16 repeats to 1000010000 in binary, or 528, and dropping the two surplus low
        // bits gives 132. A full 31 gives 255.
        for (; filled < 8; filled += width) repeated = repeated << width | value;
        return static_cast<uint8_t>(repeated >> (filled - 8));
    }
};

// The pixel at `x` of a stored row: a palette index, or the bytes of a masked pixel as a
// little-endian number.
uint32_t PixelValue(const uint8_t* row, int x, int bits) {
    if (bits < 8) {
        const size_t bit = size_t(x) * size_t(bits);
        // The leftmost pixel lies in the highest bits: at 4 bits a pixel, x = 0 shifts by 4 and x
        // = 1 by 0.
        const int shift = 8 - bits - int(bit % 8);
        return (row[bit / 8] >> shift) & ((1u << bits) - 1);
    }
    const uint8_t* p = row + size_t(x) * size_t(bits / 8);
    uint32_t value = 0;
    for (int i = bits / 8 - 1; i >= 0; --i) value = value << 8 | p[i];
    return value;
}

class cRowReader {
public:
    explicit cRowReader(const BmpHeader& header)
        : m_header(header),
          m_red(header.masks[0]),
          m_green(header.masks[1]),
          m_blue(header.masks[2]),
          m_alpha(header.masks[3]) {}

    // One stored row into the picture's row at `to`; true when it had a non-zero alpha.
    bool Read(const uint8_t* row, uint8_t* to) const {
        bool anyAlpha = false;
        for (int x = 0; x < m_header.width; ++x, to += 4) {
            const uint32_t value = PixelValue(row, x, m_header.bits);
            if (m_header.bits <= 8) {
                std::memcpy(to, m_header.palette[value].data(), 4);
                // Palette entries are already opaque, so these pixels do not count towards
                // anyAlpha.
                continue;
            }
            to[0] = m_blue.Of(value);
            to[1] = m_green.Of(value);
            to[2] = m_red.Of(value);
            to[3] = m_alpha.mask ? m_alpha.Of(value) : 255;
            anyAlpha = anyAlpha || to[3] != 0;
        }
        return anyAlpha;
    }

private:
    const BmpHeader& m_header;
    Channel m_red, m_green, m_blue, m_alpha;
};

}  // namespace

bool ReadBmp(std::span<const uint8_t> bytes, Image& out, std::string& error) {
    out = Image{};
    BmpHeader header;
    if (!ReadBmpHeader(bytes, header, error)) return false;
    if (header.compression != kBmpRgb && header.compression != kBmpBitFields) {
        return Fail(error, "bmp: unsupported compression");
    }
    const uint64_t rowBits = uint64_t(header.width) * uint64_t(header.bits);
    // Three 24-bit pixels take 9 bytes in a stride of 12, so two such rows need 12 + 9 = 21 bytes.
    const uint64_t stride = (rowBits + 31) / 32 * 4;
    const uint64_t needed = stride * uint64_t(header.height - 1) + (rowBits + 7) / 8;
    if (needed > header.pixels.size()) return Fail(error, "bmp: pixel data cut short");
    Image image;
    image.width = header.width;
    image.height = header.height;
    image.bgra.resize(size_t(header.width) * size_t(header.height) * 4);
    const cRowReader reader(header);
    bool anyAlpha = false;
    for (int row = 0; row < header.height; ++row) {
        const int y = header.topDown ? row : header.height - 1 - row;
        // Read stands left of the || so that it runs for each row; the other way round, decoding
        // would stop after the first row with alpha.
        anyAlpha = reader.Read(&header.pixels[size_t(stride) * size_t(row)], image.Pixel(0, y)) ||
                   anyAlpha;
    }
    if (!anyAlpha) image_bytes::MakeOpaque(image.bgra);
    out = std::move(image);
    return true;
}
