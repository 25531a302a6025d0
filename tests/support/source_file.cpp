/*
 * Reads a file's bytes unchanged, with the path resolved against the root that GAME_SOURCE_DIR
 * fixes at compile time.
 */
#include "support/source_file.h"

#include <fstream>
#include <sstream>

namespace testing_support {

std::string ReadSourceFile(const std::string& path) {
    std::ifstream file(std::string(GAME_SOURCE_DIR) + "/" + path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

}  // namespace testing_support
