// A fresh folder under the system's temporary folder, removed with everything in it when the
// object goes. Tests that touch files work only inside one.
#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    // Writes `bytes` to `relative` (folders are made as needed) and returns its full path.
    std::filesystem::path Write(const std::string& relative, const std::string& bytes) const;
    // The whole content of `relative`, or an empty string when it cannot be read.
    std::string Read(const std::string& relative) const;

private:
    std::filesystem::path m_path;
};

}  // namespace testing_support
