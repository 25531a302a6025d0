// The one translation unit holding stb_image and stb_image_write.
#include <cstring>

#include "graphics/image/dds_reader.h"
#include "graphics/image/image.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_BMP
#define STBI_ONLY_TGA
#define STBI_NO_STDIO
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wdouble-promotion"
#include <stb_image.h>
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace {

void SwapRedBlue(std::vector<uint8_t>& pixels) {
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) std::swap(pixels[i], pixels[i + 2]);
}

// The most pixels a file of this many bytes can really hold. The decoders allocate for the
// header's size before they read the data, so a short file must not claim a large picture.
// PNG's deflate expands at most about 1032:1 and a JPEG needs a few bits per 8x8 block; a TGA
// run packet gives at most 128 pixels for its two bytes; a BMP (uncompressed only) gives eight
// pixels per byte at most.
uint64_t MaxPixelsFor(std::span<const uint8_t> bytes) {
    const bool png = bytes.size() >= 4 && std::memcmp(bytes.data(), "\x89PNG", 4) == 0;
    const bool jpeg = bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xD8;
    const bool bmp = bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M';
    const uint64_t perByte = png || jpeg ? 1032 : bmp ? 8 : 64;
    return uint64_t(bytes.size()) * perByte;
}

// stb_image grows its buffer to a PNG data chunk's stated length before reading the chunk, so
// every chunk up to the end marker must lie inside the file; and it copies an empty first data
// chunk into a buffer it has not made yet, so that chunk is refused too.
bool PngChunksFit(std::span<const uint8_t> bytes) {
    constexpr size_t kSignature = 8, kChunkHeader = 8, kChunkCrc = 4;  // header: length, type
    if (bytes.size() < kSignature || std::memcmp(bytes.data(), "\x89PNG", 4) != 0) return true;
    size_t offset = kSignature;
    bool haveData = false;
    while (bytes.size() - offset >= kChunkHeader) {
        const uint8_t* chunk = bytes.data() + offset;
        const uint64_t length = uint64_t{chunk[0]} << 24 | uint64_t{chunk[1]} << 16 |
                                uint64_t{chunk[2]} << 8 | chunk[3];
        const size_t left = bytes.size() - offset - kChunkHeader;
        if (length > left) return false;
        if (std::memcmp(chunk + 4, "IDAT", 4) == 0) {
            if (length == 0 && !haveData) return false;
            haveData = true;
        }
        if (std::memcmp(chunk + 4, "IEND", 4) == 0 || left - length < kChunkCrc) return true;
        offset += kChunkHeader + size_t(length) + kChunkCrc;
    }
    return true;
}

// A JPEG Huffman table segment: tables of a class/id byte, 16 code counts and that many
// symbols. stb_image writes one entry per code into a fixed table of 256 and does not check
// that the counts stay within it.
bool HuffmanTablesFit(const uint8_t* segment, size_t size) {
    size_t offset = 0;
    while (offset < size) {
        if (size - offset < 17) return false;
        size_t codes = 0;
        for (size_t i = 1; i <= 16; ++i) codes += segment[offset + i];
        if (codes > 256 || codes > size - offset - 17) return false;
        offset += 17 + codes;
    }
    return true;
}

// Walks a JPEG's markers (skipping the entropy-coded data after each scan header) and checks
// every Huffman table segment.
bool JpegTablesFit(std::span<const uint8_t> bytes) {
    if (bytes.size() < 2 || bytes[0] != 0xFF || bytes[1] != 0xD8) return true;
    size_t offset = 2;
    while (offset + 1 < bytes.size()) {
        if (bytes[offset] != 0xFF) {
            ++offset;  // entropy-coded data
            continue;
        }
        const uint8_t marker = bytes[offset + 1];
        // Stuffed zeros, fill bytes and restart markers belong to the scan data.
        if (marker == 0x00 || marker == 0xFF || (marker >= 0xD0 && marker <= 0xD7)) {
            offset += marker == 0xFF ? 1 : 2;
            continue;
        }
        if (marker == 0xD9) return true;
        if (offset + 4 > bytes.size()) return true;
        const size_t length = size_t{bytes[offset + 2]} << 8 | bytes[offset + 3];
        if (length < 2 || length > bytes.size() - offset - 2) return true;  // stb refuses it
        if (marker == 0xC4 && !HuffmanTablesFit(&bytes[offset + 4], length - 2)) return false;
        offset += 2 + length;
    }
    return true;
}

bool DecodeWithStb(std::span<const uint8_t> bytes, Image& out, std::string& error) {
    if (bytes.size() > static_cast<size_t>(INT32_MAX)) {
        error = "image too large";
        return false;
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    // The header's size is checked before the decoder allocates for it.
    if (!stbi_info_from_memory(data, length, &width, &height, &channels)) {
        error = stbi_failure_reason() ? stbi_failure_reason() : "not an image";
        return false;
    }
    if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide) {
        error = "image size out of range";
        return false;
    }
    if (!JpegTablesFit(bytes)) {
        error = "JPEG Huffman table with more codes than it can hold";
        return false;
    }
    if (!PngChunksFit(bytes)) {
        error = "PNG chunk longer than its file, or an empty first data chunk";
        return false;
    }
    if (uint64_t(width) * uint64_t(height) > MaxPixelsFor(bytes)) {
        error = "image size larger than its file can hold";
        return false;
    }
    stbi_uc* pixels = stbi_load_from_memory(data, length, &width, &height, &channels, 4);
    if (pixels == nullptr) {
        error = stbi_failure_reason() ? stbi_failure_reason() : "decoding failed";
        return false;
    }
    out.width = width;
    out.height = height;
    out.bgra.assign(pixels, pixels + static_cast<size_t>(width) * height * 4);
    stbi_image_free(pixels);
    SwapRedBlue(out.bgra);
    return true;
}

void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

bool DecodeImage(std::span<const uint8_t> bytes, Image& out, std::string& error) {
    out = Image{};
    if (IsDds(bytes)) return ReadDds(bytes, out, error);
    Image image;
    if (!DecodeWithStb(bytes, image, error)) return false;
    out = std::move(image);
    return true;
}

std::vector<uint8_t> EncodeImage(const Image& image, ImageFileType type) {
    std::vector<uint8_t> file;
    if (image.Empty()) return file;
    std::vector<uint8_t> rgba = image.bgra;
    SwapRedBlue(rgba);
    const int w = image.width, h = image.height;
    switch (type) {
        case ImageFileType::Png:
            stbi_write_png_to_func(AppendBytes, &file, w, h, 4, rgba.data(), w * 4);
            break;
        case ImageFileType::Bmp:
            stbi_write_bmp_to_func(AppendBytes, &file, w, h, 4, rgba.data());
            break;
        case ImageFileType::Tga:
            stbi_write_tga_to_func(AppendBytes, &file, w, h, 4, rgba.data());
            break;
        case ImageFileType::Jpg:
            stbi_write_jpg_to_func(AppendBytes, &file, w, h, 4, rgba.data(), 90);
            break;
    }
    return file;
}
