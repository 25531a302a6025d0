// Colour-mapped TGAs (uncompressed or run-length) checked before stb_image sees them: their
// colour map and pixel indices must lie inside the file (the decoder reads zeros past its end
// and calls the picture whole), and a map that starts at a non-zero first entry is moved to
// start at entry 0 (the decoder would skip that many bytes instead of entries, shifting every
// colour). The entries before the first are black, as is every index the map does not hold.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// False with the reason when a colour-mapped TGA is cut short or its map reaches past the
// last index. Otherwise true, with `rebased` empty, or holding the same picture with its map
// starting at entry 0 when the file's started later. Bytes that are no colour-mapped TGA pass.
bool CheckTgaColourMap(std::span<const uint8_t> bytes, std::vector<uint8_t>& rebased,
                       std::string& error);
