// Checks made on the file bytes before stb_image sees them, for damage it does not survive
// safely: a JPEG Huffman table of more than 256 codes (it writes past its tables), a JPEG scan
// decoding with a Huffman table no segment defined (it reads one it never set), a PNG with an
// empty IDAT chunk (it copies zero bytes to a null buffer), and a header claiming a picture
// larger than its file can hold (it allocates for the header's size before it reads).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// False with the reason when a JPEG's Huffman table segments are damaged or a scan decodes
// with a table they did not define. Bytes that are no JPEG pass.
bool CheckJpegTables(std::span<const uint8_t> bytes, std::string& error);
// Whether a file of these bytes can hold the width x height picture its header states: a PNG
// by its raw rows (a filter byte, then the samples at its bit depth and colour type, per pass
// when interlaced), which deflate packs at most 1032:1; a JPEG by 1032 pixels a byte (a few
// bits an 8x8 block).
bool FileCanHold(std::span<const uint8_t> bytes, int width, int height);
// True when the bytes are a PNG holding an empty IDAT chunk; `out` is then the same file
// without those chunks (which carry nothing of the picture).
bool DropEmptyPngData(std::span<const uint8_t> bytes, std::vector<uint8_t>& out);
