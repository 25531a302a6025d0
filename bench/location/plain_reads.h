// The floor of a location's load: the sample game's resources read out of their pack files with
// plain reads, inflated with plain zlib where a pack keeps them deflated, pictures decoded with
// stb_image (an alpha texture's mask merged into its colour image's alpha) and sounds opened
// with vorbisfile as the game opens them, to be streamed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace location_bench {

// Where a resource lies in its pack.
struct PlainEntry {
    int file = -1;
    std::string type;
    uint32_t offset = 0, size = 0;
    bool deflated = false;
};

// The sample game's pack files, open for plain reads, with each entry by type and name.
class PlainPacks {
public:
    PlainPacks();
    ~PlainPacks();
    PlainPacks(const PlainPacks&) = delete;
    PlainPacks& operator=(const PlainPacks&) = delete;

    // Names are unique within a type only.
    const PlainEntry* Find(const std::string& type, const std::string& name) const;

private:
    std::vector<int> m_files;
    std::map<std::string, PlainEntry> m_entries;
};

// Reads the entry as its type needs: the decoded size of a picture (4 bytes a pixel), the
// number of samples of a sound, the byte count of anything else.
size_t ReadPlain(const PlainEntry& entry);

}  // namespace location_bench
