// Reads a model file's bytes. Every count is checked against the bytes that are left before
// anything is allocated, the frame tree's depth is bounded, and the content is checked for
// consistency (strides, indices, material ranges, influences, key and channel counts), so what
// the reader accepts can be drawn and animated without further checks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "graphics/model/model_records.h"

// False with `error` saying what is wrong; `out` is then empty.
bool ReadModelData(const uint8_t* bytes, size_t size, ModelData& out, std::string& error);

// The consistency checks alone (the reader runs them); false with the reason.
bool ValidateModelData(const ModelData& data, std::string& error);
