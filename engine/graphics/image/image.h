// A decoded picture: rows from the top, four bytes per pixel in B, G, R, A order, the layout
// the render device's textures keep. The codecs below turn file bytes into one and back.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> bgra;  // width * height * 4 bytes

    bool Empty() const { return width <= 0 || height <= 0; }
    uint8_t* Pixel(int x, int y) { return &bgra[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* Pixel(int x, int y) const {
        return &bgra[(static_cast<size_t>(y) * width + x) * 4];
    }
};

// Larger images are refused before anything is allocated for them.
constexpr int kMaxImageSide = 8192;

// jpg and png (through stb_image), dds, bmp (our own readers: uncompressed of 1 to 32 bits a
// pixel, with bit-field masks, or run-length RLE4 and RLE8) and tga (ours too: colour-mapped,
// truecolour or greyscale, uncompressed or run-length), told apart by their bytes. False with
// the reason in `error` when the bytes are not a picture we read.
bool DecodeImage(std::span<const uint8_t> bytes, Image& out, std::string& error);

enum class ImageFileType { Png, Bmp, Tga, Jpg };

// The picture as an image file (the data builder writes its textures this way); jpg drops
// the alpha channel. Empty for an empty picture.
std::vector<uint8_t> EncodeImage(const Image& image, ImageFileType type);
