// Checks made on the file bytes before stb_image sees them, for damage it does not survive
// safely: a JPEG Huffman table of more than 256 codes (it writes past its tables), a JPEG scan
// decoding with a Huffman table no segment defined (it reads one it never set), and a PNG
// with an empty IDAT chunk (it copies zero bytes to a null buffer).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// False with the reason when a JPEG's Huffman table segments are damaged or a scan decodes
// with a table they did not define. Bytes that are no JPEG pass.
bool CheckJpegTables(std::span<const uint8_t> bytes, std::string& error);
// True when the bytes are a PNG holding an empty IDAT chunk; `out` is then the same file
// without those chunks (which carry nothing of the picture).
bool DropEmptyPngData(std::span<const uint8_t> bytes, std::vector<uint8_t>& out);
