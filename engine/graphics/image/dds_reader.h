// The DDS container: level 0 of a 2-D texture, uncompressed (any 16-, 24- or 32-bit channel
// masks) or compressed as DXT1, DXT3 or DXT5, decoded on the CPU. Cube maps, volumes and other
// compressions are refused. Every size is checked against the bytes present.
#pragma once

#include <span>
#include <string>

#include "graphics/image/image.h"

bool IsDds(std::span<const uint8_t> bytes);
bool ReadDds(std::span<const uint8_t> bytes, Image& out, std::string& error);
