// A "hardware_cursor" resource: a picture the system shows as the mouse pointer, with its
// hotspot. The file (extension "cur") holds the bytes "HCUR", the hotspot's x and y as two
// little-endian 16-bit numbers (pixels from the picture's top-left corner), then an image file
// (png, bmp, tga). The data builder writes them; the cursor manager turns them into cursors.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/resources/resource.h"
#include "graphics/image/image.h"

struct CursorImage {
    Image image;
    int hotX = 0;
    int hotY = 0;
};

// False with the reason when the header is cut, the picture cannot be decoded or the hotspot
// lies outside it.
bool ReadCursorImage(std::span<const uint8_t> bytes, CursorImage& out, std::string& error);
std::vector<uint8_t> WriteCursorImage(const CursorImage& cursor);

class cCursorResource : public cTypedResource<cCursorResource> {
public:
    static constexpr const char* kLookupWord = "hardware_cursor";

    using cTypedResource::cTypedResource;

    // A file that cannot be read is logged and leaves the image empty.
    bool Load() override;
    bool Unload() override;
    const char* GetTypeName() override { return kLookupWord; }

    // Empty until loaded, and when the file could not be read.
    const CursorImage& GetImage() const { return m_image; }

private:
    CursorImage m_image;
};

// Registers the type with the extension "cur"; before the groups are loaded.
void RegisterCursorResourceType();
