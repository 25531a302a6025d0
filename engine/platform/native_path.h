// Paths inside the program use the backslash and were written on a file system that ignores
// letter case. These helpers turn such a path into one the OS opens, and back.
#pragma once

#include <string>

namespace platform {

// Every backslash becomes a slash.
std::string ToNativePath(const std::string& programPath);

// Every slash becomes a backslash (paths handed back to the program).
std::string ToProgramPath(const std::string& nativePath);

// The native path of `programPath` with each existing component spelt as on disk. A component
// that exists only in another letter case is replaced by that entry (the first in byte order
// when several differ only in case); from the first component that does not exist at all, the
// rest is kept as given so the caller can create it.
std::string ResolvePath(const std::string& programPath);

}  // namespace platform
