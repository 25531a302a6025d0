/*
 * Builds small pictures as B, G, R, A bytes and turns them into encoded files held in memory. The
 * stb_image_write formats share one path: Rgba reorders a copy of the pixels, and Append collects
 * what the library emits into the returned vector. The DDS, aimg and run-length BMP builders
 * append their fields one after another, so the order of those calls is the file layout. File
 * reads stored pictures from the source tree instead.
 */
#include "image_fixtures.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include <stb_image_write.h>

namespace image_fixtures {
namespace {

// The library may call this several times for one file, so each chunk goes on the end of the
// vector passed as `context`.
void Append(void* context, void* data, int size) {
    auto* out = static_cast<Bytes*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

std::vector<uint8_t> Rgba(const Image& image) {
    std::vector<uint8_t> rgba = image.bgra;
    // Exchanging bytes 0 and 2 gives the R, G, B, A order stb expects: 0x00336699 is held as 99 66
    // 33 00 and becomes 33 66 99 00.
    for (size_t i = 0; i < rgba.size(); i += 4) std::swap(rgba[i], rgba[i + 2]);
    return rgba;
}

}  // namespace

Image Solid(int width, int height, uint32_t argb) {
    Image image;
    image.width = width;
    image.height = height;
    // Widening the width first makes the whole product size_t, not int.
    image.bgra.resize(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < image.bgra.size(); i += 4) {
        for (int k = 0; k < 4; ++k) image.bgra[i + k] = static_cast<uint8_t>(argb >> (8 * k));
    }
    return image;
}

Image Quad2x2() {
    Image image = Solid(2, 2, 0);
    const uint32_t colours[4] = {0xffff0000, 0xff00ff00, 0xff0000ff, 0x80ffffff};
    for (int i = 0; i < 4; ++i) {
        for (int k = 0; k < 4; ++k) {
            // Pixels run row by row, so colour 2 (blue) starts at byte 8, the left of the second
            // row.
            image.bgra[i * 4 + k] = static_cast<uint8_t>(colours[i] >> (8 * k));
        }
    }
    return image;
}

uint32_t ArgbAt(const Image& image, int x, int y) {
    const uint8_t* p = image.Pixel(x, y);
    // Each byte is widened before its shift; as a plain int, an alpha of 0x80 or more would run
    // into the sign bit at << 24.
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

Bytes Png(const Image& image) {
    Bytes out;
    const auto rgba = Rgba(image);
    stbi_write_png_to_func(Append, &out, image.width, image.height, 4, rgba.data(),
                           image.width * 4);
    return out;
}

Bytes Bmp(const Image& image) {
    Bytes out;
    const auto rgba = Rgba(image);
    stbi_write_bmp_to_func(Append, &out, image.width, image.height, 4, rgba.data());
    return out;
}

Bytes Tga(const Image& image) {
    Bytes out;
    const auto rgba = Rgba(image);
    stbi_write_tga_to_func(Append, &out, image.width, image.height, 4, rgba.data());
    return out;
}

Bytes Jpg(const Image& image) {
    Bytes out;
    const auto rgba = Rgba(image);
    // JPEG drops alpha and stays lossy even at quality 100, so decoded pixels may differ slightly
    // from the image.
    stbi_write_jpg_to_func(Append, &out, image.width, image.height, 4, rgba.data(), 100);
    return out;
}

void AppendU32(Bytes& out, uint32_t value) {
    for (int k = 0; k < 4; ++k) out.push_back(static_cast<uint8_t>(value >> (8 * k)));
}

void AppendU16(Bytes& out, uint16_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

Bytes DdsHeader(int width, int height, uint32_t pixelFlags, uint32_t fourCc, uint32_t bits,
                uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    Bytes out = {'D', 'D', 'S', ' '};
    // The size counts itself but not the four magic bytes, so pixel data starts at 128.
    AppendU32(out, 124);
    AppendU32(out, 0x1007);  // caps, height, width, pixel format
    AppendU32(out, static_cast<uint32_t>(height));
    AppendU32(out, static_cast<uint32_t>(width));
    AppendU32(out, 0);  // pitch
    AppendU32(out, 0);  // depth
    AppendU32(out, 1);  // levels
    for (int i = 0; i < 11; ++i) AppendU32(out, 0);
    // The pixel-format block has its own size: eight fields of four bytes, this one through the
    // alpha mask.
    AppendU32(out, 32);
    AppendU32(out, pixelFlags);
    AppendU32(out, fourCc);
    AppendU32(out, bits);
    AppendU32(out, r);
    AppendU32(out, g);
    AppendU32(out, b);
    AppendU32(out, a);
    AppendU32(out, 0x1000);  // caps: texture
    for (int i = 0; i < 4; ++i) AppendU32(out, 0);
    return out;
}

Bytes DdsArgb32() {
    // The masks describe little-endian 0xAARRGGBB, which in memory is B, G, R, A, so the quad's
    // bytes follow the header unchanged.
    Bytes out = DdsHeader(2, 2, 0x41, 0, 32, 0xff0000, 0xff00, 0xff, 0xff000000);
    const Image quad = Quad2x2();
    out.insert(out.end(), quad.bgra.begin(), quad.bgra.end());
    return out;
}

Bytes Aimg(const Bytes& colour, const Bytes& mask) {
    Bytes out;
    AppendU32(out, static_cast<uint32_t>(colour.size()));
    out.insert(out.end(), colour.begin(), colour.end());
    // An empty mask still writes its length, so a reader finds a zero here.
    AppendU32(out, static_cast<uint32_t>(mask.size()));
    out.insert(out.end(), mask.begin(), mask.end());
    return out;
}

Bytes RleBmp(int bits, int width, int height, const std::vector<uint32_t>& palette,
             const Bytes& runs) {
    // File header, info header and four bytes per colour: a two-colour palette puts the runs at
    // 62.
    const uint32_t offset = 14 + 40 + 4 * static_cast<uint32_t>(palette.size());
    Bytes out = {'B', 'M'};
    AppendU32(out, offset + static_cast<uint32_t>(runs.size()));
    AppendU32(out, 0);
    AppendU32(out, offset);
    AppendU32(out, 40);
    AppendU32(out, static_cast<uint32_t>(width));
    AppendU32(out, static_cast<uint32_t>(height));
    AppendU16(out, 1);
    AppendU16(out, static_cast<uint16_t>(bits));
    // Compression 1 is RLE8 and 2 is RLE4; any `bits` other than 8 is labelled RLE4.
    AppendU32(out, bits == 8 ? 1 : 2);
    // The length of compressed data can't be worked out from width and height, so it is stated.
    AppendU32(out, static_cast<uint32_t>(runs.size()));
    AppendU32(out, 2835);
    AppendU32(out, 2835);
    AppendU32(out, static_cast<uint32_t>(palette.size()));
    AppendU32(out, 0);
    for (const uint32_t rgb : palette) AppendU32(out, rgb & 0xffffff);  // B, G, R, 0
    out.insert(out.end(), runs.begin(), runs.end());
    return out;
}

Bytes File(const std::string& name) {
    std::ifstream in(std::filesystem::path(GAME_SOURCE_DIR) / "tests/data/graphics" / name,
                     std::ios::binary);
    // A stream that failed to open equals the end iterator at once, which yields the empty result.
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace image_fixtures
