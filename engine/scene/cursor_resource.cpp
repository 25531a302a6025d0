/*
 * Converts a cursor picture with its hotspot between file bytes and memory, and loads it as a
 * resource. Load pulls the whole source into memory and lets ReadCursorImage check and decode it;
 * WriteCursorImage produces the same layout, so the two must change together.
 */
#include "scene/cursor_resource.h"

#include <algorithm>

#include "core/files/memory_stream.h"
#include "core/log.h"
#include "core/resources/resource_manager.h"

namespace {

constexpr uint8_t kMagic[4] = {'H', 'C', 'U', 'R'};
// Four magic bytes and two 16-bit hotspot numbers; the picture starts right behind them.
constexpr size_t kHeaderSize = 8;

int ReadU16(const uint8_t* bytes) {
    // Low byte first: 0x2C, 0x01 gives 0x012C, which is 300.
    return int(bytes[0]) | int(bytes[1]) << 8;
}

void WriteU16(std::vector<uint8_t>& out, int value) {
    // Only the low 16 bits are kept, so 65536 would be written as 0.
    out.push_back(uint8_t(value & 0xFF));
    out.push_back(uint8_t((value >> 8) & 0xFF));
}

}  // namespace

bool ReadCursorImage(std::span<const uint8_t> bytes, CursorImage& out, std::string& error) {
    out = CursorImage{};
    // The size is tested first, so neither the comparison nor the hotspot reads can run past the
    // end.
    if (bytes.size() < kHeaderSize || !std::equal(kMagic, kMagic + 4, bytes.begin())) {
        error = "no cursor header";
        return false;
    }
    const int hotX = ReadU16(&bytes[4]);
    const int hotY = ReadU16(&bytes[6]);
    Image image;
    if (!DecodeImage(bytes.subspan(kHeaderSize), image, error)) return false;
    // The numbers are never negative, so the upper bound is enough: a picture 32 wide accepts x
    // from 0 to 31.
    if (hotX >= image.width || hotY >= image.height) {
        error = "hotspot outside the picture";
        return false;
    }
    // Filled only after the last check, so a failure leaves out empty.
    out.image = std::move(image);
    out.hotX = hotX;
    out.hotY = hotY;
    return true;
}

std::vector<uint8_t> WriteCursorImage(const CursorImage& cursor) {
    std::vector<uint8_t> out(kMagic, kMagic + 4);
    WriteU16(out, cursor.hotX);
    WriteU16(out, cursor.hotY);
    const std::vector<uint8_t> picture = EncodeImage(cursor.image, ImageFileType::Png);
    out.insert(out.end(), picture.begin(), picture.end());
    return out;
}

bool cCursorResource::Load() {
    cMemoryStream bytes;
    // An unreadable or empty source fails without a message from here; only bad contents are
    // logged below.
    if (!GetSource().ReadAll(bytes) || bytes.GetSize() == 0) return false;
    const std::span<const uint8_t> view(reinterpret_cast<const uint8_t*>(bytes.GetData()),
                                        size_t(bytes.GetSize()));
    std::string error;
    if (!ReadCursorImage(view, m_image, error)) {
        LOG_ERROR("hardware_cursor[%s]: %s", GetName().c_str(), error.c_str());
        return false;
    }
    return true;
}

bool cCursorResource::Unload() {
    m_image = CursorImage{};
    return true;
}

void RegisterCursorResourceType() {
    cResourceManager* manager = cResourceManager::Instance();
    manager->RegisterType(cCursorResource::kLookupWord, CreateResourceOf<cCursorResource>);
    manager->RegisterExtension("cur", cCursorResource::kLookupWord);
}
