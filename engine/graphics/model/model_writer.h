// Writes a model's content in the model file format; the sample data and the tests make their
// models with it.
#pragma once

#include <cstdint>
#include <vector>

#include "graphics/model/model_records.h"

std::vector<uint8_t> WriteModelData(const ModelData& data);
