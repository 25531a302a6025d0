/*
 * Decodes the first picture of a DDS file into BGRA, from DXT1, DXT3 or DXT5 blocks or from masked
 * pixels of 16, 24 or 32 bits. ReadDds checks the magic, header size, dimensions and kind of
 * surface, then picks a decoder by the pixel format flags. Both decoders compare the data length
 * with what the picture needs before they allocate, and ignore bytes after it. The output stays
 * empty unless decoding succeeds.
 */
#include "graphics/image/dds_reader.h"

#include <bit>
#include <cstring>

#include "graphics/image/image_bytes.h"

using image_bytes::U32;

namespace {

constexpr size_t kHeaderEnd = 128;  // magic and the 124-byte header
constexpr uint32_t kPixelAlpha = 0x1, kPixelFourCc = 0x4, kPixelRgb = 0x40;
constexpr uint32_t kCaps2CubeMap = 0x200, kCaps2Volume = 0x200000;

// Packs the first letter into the lowest byte, as in a little-endian header field: DXT1 becomes
// 0x31545844. The array of 5 holds four letters and the terminator.
constexpr uint32_t FourCc(const char (&s)[5]) {
    return uint32_t(uint8_t(s[0])) | uint32_t(uint8_t(s[1])) << 8 | uint32_t(uint8_t(s[2])) << 16 |
           uint32_t(uint8_t(s[3])) << 24;
}

// One channel of a masked pixel scaled to 0..255.
uint8_t Channel(uint32_t pixel, uint32_t mask) {
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const uint32_t max = mask >> shift;
    // Dividing by the largest field value makes a full channel 255: with the mask 0xf800, a field
    // of 16 gives 16 * 255 / 31 = 131.
    return static_cast<uint8_t>(((pixel & mask) >> shift) * 255u / max);
}

struct Rgb {
    uint8_t r, g, b;
};

Rgb Expand565(uint16_t c) {
    return {static_cast<uint8_t>(((c >> 11) & 31) * 255 / 31),
            static_cast<uint8_t>(((c >> 5) & 63) * 255 / 63),
            static_cast<uint8_t>((c & 31) * 255 / 31)};
}

// Weighted mean, rounded down; the weights must add up to div. Weights 2 and 1 over 3 turn
// channels 255 and 0 into 170.
Rgb Mix(Rgb a, Rgb b, int wa, int wb, int div) {
    return {static_cast<uint8_t>((a.r * wa + b.r * wb) / div),
            static_cast<uint8_t>((a.g * wa + b.g * wb) / div),
            static_cast<uint8_t>((a.b * wa + b.b * wb) / div)};
}

// The colour half of a block (8 bytes) into 16 pixels. A DXT1 block whose first colour is not
// above the second has three colours and transparent black.
void DecodeColourBlock(const uint8_t* block, bool dxt1, uint8_t out[16][4]) {
    const uint16_t c0 = static_cast<uint16_t>(block[0] | block[1] << 8);
    const uint16_t c1 = static_cast<uint16_t>(block[2] | block[3] << 8);
    Rgb palette[4] = {Expand565(c0), Expand565(c1), {}, {}};
    // Only DXT1 uses the order of the two colours as a switch; DXT3 and DXT5 keep alpha in their
    // own half and take four colours whatever the order.
    const bool fourColours = !dxt1 || c0 > c1;
    if (fourColours) {
        palette[2] = Mix(palette[0], palette[1], 2, 1, 3);
        palette[3] = Mix(palette[0], palette[1], 1, 2, 3);
    } else {
        palette[2] = Mix(palette[0], palette[1], 1, 1, 2);
    }
    const uint32_t bits = uint32_t{block[4]} | uint32_t{block[5]} << 8 | uint32_t{block[6]} << 16 |
                          uint32_t{block[7]} << 24;
    for (int i = 0; i < 16; ++i) {
        // Two bits a pixel, the lowest pair for the top-left one, then along each row of four.
        const int index = (bits >> (2 * i)) & 3;
        const Rgb c = palette[index];
        out[i][0] = c.b;
        out[i][1] = c.g;
        out[i][2] = c.r;
        out[i][3] = (!fourColours && index == 3) ? 0 : 255;
    }
}

// Four bits a pixel, low nibble first. Multiplying by 17 spreads 0 to 15 over 0 to 255, so 8
// becomes 136.
void DecodeExplicitAlpha(const uint8_t* block, uint8_t out[16][4]) {
    for (int i = 0; i < 16; ++i) {
        const int nibble = (block[i / 2] >> (4 * (i % 2))) & 15;
        out[i][3] = static_cast<uint8_t>(nibble * 17);
    }
}

void DecodeInterpolatedAlpha(const uint8_t* block, uint8_t out[16][4]) {
    const int a0 = block[0], a1 = block[1];
    int palette[8] = {a0, a1};
    // The order of the two end values picks the palette. With 200 and 60, entry 2 is (6 * 200 +
    // 60) / 7 = 180 and entry 7 is 80. With 50 and 100, entry 2 is (4 * 50 + 100) / 5 = 60, and
    // the last two entries are fixed.
    if (a0 > a1) {
        for (int i = 1; i < 7; ++i) palette[i + 1] = ((7 - i) * a0 + i * a1) / 7;
    } else {
        for (int i = 1; i < 5; ++i) palette[i + 1] = ((5 - i) * a0 + i * a1) / 5;
        palette[6] = 0;
        palette[7] = 255;
    }
    // The six index bytes are joined into one 48-bit number because three-bit indices cross byte
    // borders.
    uint64_t bits = 0;
    for (int i = 0; i < 6; ++i) bits |= uint64_t{block[2 + i]} << (8 * i);
    for (int i = 0; i < 16; ++i) out[i][3] = static_cast<uint8_t>(palette[(bits >> (3 * i)) & 7]);
}

enum class Compression { Dxt1, Dxt3, Dxt5 };

bool ReadCompressed(std::span<const uint8_t> data, Compression kind, Image& out,
                    std::string& error) {
    const size_t blockBytes = kind == Compression::Dxt1 ? 8 : 16;
    // Blocks at the edges are stored whole: a width of 10 takes (10 + 3) / 4 = 3 blocks.
    const size_t across = (static_cast<size_t>(out.width) + 3) / 4;
    const size_t down = (static_cast<size_t>(out.height) + 3) / 4;
    if (data.size() < across * down * blockBytes) {
        error = "dds: compressed data cut short";
        return false;
    }
    out.bgra.assign(static_cast<size_t>(out.width) * out.height * 4, 0);
    for (size_t by = 0; by < down; ++by) {
        for (size_t bx = 0; bx < across; ++bx) {
            const uint8_t* block = data.data() + (by * across + bx) * blockBytes;
            uint8_t pixels[16][4];
            // In DXT3 and DXT5 the 8 bytes of alpha come before the colour half.
            const uint8_t* colour = kind == Compression::Dxt1 ? block : block + 8;
            DecodeColourBlock(colour, kind == Compression::Dxt1, pixels);
            // Alpha must follow the colour step, which sets every alpha byte and would overwrite
            // it.
            if (kind == Compression::Dxt3) DecodeExplicitAlpha(block, pixels);
            if (kind == Compression::Dxt5) DecodeInterpolatedAlpha(block, pixels);
            for (int i = 0; i < 16; ++i) {
                const size_t x = bx * 4 + i % 4, y = by * 4 + i / 4;
                // At a width of 10 the third block covers columns 8 to 11, and the last two are
                // dropped here.
                if (x >= size_t(out.width) || y >= size_t(out.height)) continue;
                std::memcpy(out.Pixel(static_cast<int>(x), static_cast<int>(y)), pixels[i], 4);
            }
        }
    }
    return true;
}

bool ReadUncompressed(std::span<const uint8_t> header, std::span<const uint8_t> data, Image& out,
                      std::string& error) {
    const uint32_t flags = U32(header, 80), bits = U32(header, 88);
    if (bits != 16 && bits != 24 && bits != 32) {
        error = "dds: unsupported pixel size";
        return false;
    }
    const size_t bytesPerPixel = bits / 8;
    const size_t count = static_cast<size_t>(out.width) * out.height;
    // Rows are taken as tightly packed, with no padding between them.
    if (data.size() < count * bytesPerPixel) {
        error = "dds: pixel data cut short";
        return false;
    }
    const uint32_t r = U32(header, 92), g = U32(header, 96), b = U32(header, 100);
    // The alpha mask counts only when its flag is set; otherwise every pixel is opaque.
    const uint32_t a = (flags & kPixelAlpha) ? U32(header, 104) : 0;
    out.bgra.resize(count * 4);
    for (size_t i = 0; i < count; ++i) {
        uint32_t pixel = 0;
        for (size_t k = 0; k < bytesPerPixel; ++k) pixel |= uint32_t{data[i * bytesPerPixel + k]} << (8 * k);
        uint8_t* o = &out.bgra[i * 4];
        o[0] = Channel(pixel, b);
        o[1] = Channel(pixel, g);
        o[2] = Channel(pixel, r);
        o[3] = a ? Channel(pixel, a) : 255;
    }
    return true;
}

}  // namespace

bool IsDds(std::span<const uint8_t> bytes) {
    return bytes.size() >= 4 && std::memcmp(bytes.data(), "DDS ", 4) == 0;
}

bool ReadDds(std::span<const uint8_t> bytes, Image& out, std::string& error) {
    out = Image{};
    if (!IsDds(bytes) || bytes.size() < kHeaderEnd || U32(bytes, 4) != 124) {
        error = "dds: header missing or cut short";
        return false;
    }
    const uint32_t height = U32(bytes, 12), width = U32(bytes, 16);
    // Checked while still unsigned, before the casts to int, which also bounds the products the
    // decoders compute.
    if (width == 0 || height == 0 || width > kMaxImageSide || height > kMaxImageSide) {
        error = "dds: size out of range";
        return false;
    }
    if (U32(bytes, 112) & (kCaps2CubeMap | kCaps2Volume)) {
        error = "dds: cube maps and volumes are not read";
        return false;
    }
    Image image;
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    const std::span<const uint8_t> data = bytes.subspan(kHeaderEnd);
    const uint32_t flags = U32(bytes, 80);
    bool ok = false;
    // The four-character code wins when both format flags are set.
    if (flags & kPixelFourCc) {
        const uint32_t code = U32(bytes, 84);
        if (code == FourCc("DXT1")) ok = ReadCompressed(data, Compression::Dxt1, image, error);
        else if (code == FourCc("DXT3")) ok = ReadCompressed(data, Compression::Dxt3, image, error);
        else if (code == FourCc("DXT5")) ok = ReadCompressed(data, Compression::Dxt5, image, error);
        else error = "dds: unsupported compression";
    } else if (flags & kPixelRgb) {
        ok = ReadUncompressed(bytes, data, image, error);
    } else {
        error = "dds: unsupported pixel format";
    }
    if (ok) out = std::move(image);
    return ok;
}
