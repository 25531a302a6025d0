/*
 * Gets at the content of single pack entries without the game's resource classes. PlainPacks reads
 * the index of each pack once and keeps one descriptor per pack; Find hands out an entry that
 * carries its descriptor, and ReadPlain chooses the path by the entry's type. Content is read with
 * pread at absolute offsets, so entries that share a descriptor do not disturb each other. A
 * failed read or inflate in ReadBytes ends as a size of 0.
 */
#include "location/plain_reads.h"

#include <fcntl.h>
#include <unistd.h>
#include <vorbis/vorbisfile.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "core/files/file.h"
#include "core/files/file_stream.h"
#include "core/resources/pack_file.h"
#include "game/support/sample_services.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wconversion"
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace location_bench {
namespace {

using Pixels = std::unique_ptr<stbi_uc[], void (*)(void*)>;

// The stored bytes, inflated when deflated (the blob is a u32 size and one zlib stream).
std::vector<uint8_t> ReadBytes(const PlainEntry& entry) {
    std::vector<uint8_t> stored(entry.size);
    // A short read counts as a failure too: the caller gets the whole entry or an empty vector.
    if (pread(entry.file, stored.data(), stored.size(), entry.offset) != ssize_t(stored.size())) {
        return {};
    }
    if (!entry.deflated || stored.size() < 4) return stored;
    // Of 1000 stored bytes the first 4 give the inflated size and the other 996 are the stream.
    // zlib does not write past the length passed in, so a stream that holds more than the stated
    // size fails.
    uint32_t size = 0;
    std::memcpy(&size, stored.data(), 4);
    std::vector<uint8_t> raw(size);
    uLongf length = size;
    if (uncompress(raw.data(), &length, stored.data() + 4, uLong(stored.size() - 4)) != Z_OK) {
        return {};
    }
    return raw;
}

// The size is at 4 bytes a pixel whatever channels is, so a 10 by 10 picture gives 400 as a mask
// and as a colour image; 0 means the decode failed.
size_t DecodePicture(const uint8_t* bytes, size_t size, Pixels& pixels,
                     int channels) {
    int width = 0, height = 0, found = 0;
    pixels.reset(stbi_load_from_memory(bytes, int(size), &width, &height, &found, channels));
    return pixels ? size_t(width) * size_t(height) * 4 : 0;
}

// An aimg: a u32 size and the colour image, a u32 size and the mask image whose grey level
// becomes the colour image's alpha.
size_t DecodeAlphaPicture(const std::vector<uint8_t>& bytes) {
    uint32_t colourSize = 0, maskSize = 0;
    if (bytes.size() < 4) return 0;
    std::memcpy(&colourSize, bytes.data(), 4);
    // Compared by subtraction, as adding 4 to a colourSize near the 32-bit limit would wrap.
    if (colourSize > bytes.size() - 4) return 0;
    Pixels colour(nullptr, stbi_image_free);
    Pixels mask(nullptr, stbi_image_free);
    const size_t decoded = DecodePicture(bytes.data() + 4, colourSize, colour, 4);
    // In an aimg of 300 bytes with colourSize 100, rest is 196: the mask's size lies at 104 and
    // its image at 108, with at most 192 bytes. When rest is below 4, maskSize stays 0 and the
    // next test returns before rest - 4 can wrap.
    const size_t rest = bytes.size() - 4 - colourSize;
    if (rest >= 4) std::memcpy(&maskSize, bytes.data() + 4 + colourSize, 4);
    if (maskSize == 0 || maskSize > rest - 4 || !colour) return decoded;
    // Equal sizes mean equal pixel counts, which keeps both indexes in range; otherwise the colour
    // image keeps its own alpha.
    if (DecodePicture(bytes.data() + 8 + colourSize, maskSize, mask, 3) == decoded) {
        for (size_t pixel = 0; pixel < decoded / 4; ++pixel) {
            const stbi_uc* grey = &mask[pixel * 3];
            colour[pixel * 4 + 3] = stbi_uc((grey[0] + grey[1] + grey[2]) / 3);
        }
    }
    return decoded;
}

// vorbisfile reads the pack's bytes of the sound.
struct SoundBytes {
    const PlainEntry* entry;
    long position = 0;
};

// Stops at the end of the entry, so vorbisfile sees an end of file there and not the next bytes of
// the pack.
size_t ReadSound(void* out, size_t size, size_t count, void* source) {
    auto* sound = static_cast<SoundBytes*>(source);
    const long left = long(sound->entry->size) - sound->position;
    const long wanted = std::min(long(size * count), left);
    if (wanted <= 0) return 0;
    const ssize_t read = pread(sound->entry->file, out, size_t(wanted),
                               off_t(sound->entry->offset) + sound->position);
    if (read <= 0) return 0;
    sound->position += read;
    return size_t(read) / size;
}

// In a sound of 1000 bytes, -200 from the end gives 800, and a target past the end is held at
// 1000.
int SeekSound(void* source, ogg_int64_t offset, int whence) {
    auto* sound = static_cast<SoundBytes*>(source);
    const long base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? sound->position
                                                                   : long(sound->entry->size);
    sound->position = std::clamp(base + long(offset), 0L, long(sound->entry->size));
    return 0;
}

long TellSound(void* source) {
    return static_cast<SoundBytes*>(source)->position;
}

size_t OpenSound(const PlainEntry& entry) {
    SoundBytes bytes{&entry};
    OggVorbis_File file;
    // Without a close callback, ov_clear leaves the pack's descriptor open for the other entries.
    const ov_callbacks callbacks{ReadSound, SeekSound, nullptr, TellSound};
    if (ov_open_callbacks(&bytes, &file, nullptr, 0, callbacks) != 0) return 0;
    const size_t samples = size_t(ov_pcm_total(&file, -1));
    ov_clear(&file);
    return samples;
}

}  // namespace

PlainPacks::PlainPacks() {
    for (const char* group : {"data", "localization"}) {
        const std::string path = (cSampleServices::PackFolder() / group).string();
        // The table is read with the game's own reader, untimed: only where each resource
        // lies is taken from it.
        cFileStream stream(path, kOpenExisting, kAccessRead, kShareRead);
        PackIndex index;
        if (ReadPackIndex(stream, index) != PackStatus::kOk) continue;
        const int file = open(path.c_str(), O_RDONLY);
        if (file < 0) continue;
        m_files.push_back(file);
        for (const PackEntry& entry : index.entries) {
            // emplace keeps the first entry of a key, so one in data wins over the same type and
            // name in localization.
            m_entries.emplace(index.types[entry.type] + "/" + index.names[entry.name],
                              PlainEntry{file, index.types[entry.type], entry.offset, entry.size,
                                         index.methods[entry.method] == "Zlib"});
        }
    }
}

PlainPacks::~PlainPacks() {
    for (int file : m_files) close(file);
}

// The pointer and the descriptor in its entry are good only while this PlainPacks lives.
const PlainEntry* PlainPacks::Find(const std::string& type, const std::string& name) const {
    const auto found = m_entries.find(type + "/" + name);
    return found == m_entries.end() ? nullptr : &found->second;
}

size_t ReadPlain(const PlainEntry& entry) {
    // A deflated sound goes on to ReadBytes instead and gives its inflated byte count.
    if (entry.type == "sound" && !entry.deflated) return OpenSound(entry);
    const std::vector<uint8_t> bytes = ReadBytes(entry);
    if (entry.type == "texture") {
        Pixels pixels(nullptr, stbi_image_free);
        return DecodePicture(bytes.data(), bytes.size(), pixels, 4);
    }
    if (entry.type == "alpha_texture") return DecodeAlphaPicture(bytes);
    return bytes.size();
}


}  // namespace location_bench
