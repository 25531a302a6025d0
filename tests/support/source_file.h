// Files that tests read straight from the source tree.
#pragma once

#include <string>

namespace testing_support {

// The whole file at `path` below the source tree's root; empty when it cannot be read.
std::string ReadSourceFile(const std::string& path);

}  // namespace testing_support
