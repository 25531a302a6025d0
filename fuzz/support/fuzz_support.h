// What the fuzz targets share: the engine set up once as the game sets it up before it reads
// data, a silent log, and the fuzzer's bytes as the streams and spans the readers take.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

class cMemoryStream;

namespace fuzz {

// Silences the log (readers log every fault they meet) and registers the engine's scene
// object, resource and sound types, as the start-up does. Once per process.
void InitEngine();

// The bytes as a stream at position 0, named as the readers' messages will name it.
std::unique_ptr<cMemoryStream> StreamOf(const uint8_t* data, size_t size);

// A folder of its own below the system's temporary folder, made once per process, in the
// program's path form (backslashes).
const std::string& TempFolder();

// Removes everything in TempFolder(), so that an input meets none of the files an earlier one
// left (a reader that keeps a damaged file aside makes a new one every run).
void EmptyTempFolder();

// Writes the bytes to `name` in TempFolder(); returns the file's program path.
std::string WriteTempFile(const std::string& name, const uint8_t* data, size_t size);

}  // namespace fuzz
