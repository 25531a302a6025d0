/*
 * Loads textures from resource files and registers their types and extensions. Each Load reads the
 * whole source into a local stream and builds the cTexture from views into it while the stream is
 * alive. An alpha texture is first split into two sized images, and its mask is merged once the
 * colour texture exists.
 */
#include "graphics/texture_resource.h"

#include "core/files/memory_stream.h"
#include "core/log.h"
#include "core/resources/resource_manager.h"

namespace {

std::span<const uint8_t> BytesOf(const cMemoryStream& stream) {
    return {reinterpret_cast<const uint8_t*>(stream.GetData()),
            static_cast<size_t>(stream.GetSize())};
}

// A u32 size and that many bytes from the front of `rest`, which moves past them.
bool TakeSized(std::span<const uint8_t>& rest, std::span<const uint8_t>& out) {
    if (rest.size() < 4) return false;
    // The size is little-endian: bytes 1, 2, 0, 0 give 1 + 2 * 256 = 513.
    const uint32_t size = uint32_t{rest[0]} | uint32_t{rest[1]} << 8 | uint32_t{rest[2]} << 16 |
                          uint32_t{rest[3]} << 24;
    rest = rest.subspan(4);
    if (size > rest.size()) return false;
    out = rest.first(size);
    rest = rest.subspan(size);
    return true;
}

}  // namespace

// Pointers taken from GetTexture() dangle after this.
bool cTextureResource::Unload() {
    m_texture.reset();
    return true;
}

bool cResourceTexture::Load() {
    cMemoryStream bytes;
    if (!GetSource().ReadAll(bytes) || bytes.GetSize() == 0) return false;
    Keep(std::make_unique<cTexture>(BytesOf(bytes), kFormatNone, true));
    // The load still counts as done, and the empty texture stays in place.
    if (GetTexture()->IsEmpty()) LOG_ERROR("texture[%s] has no usable image", GetName().c_str());
    return true;
}

// The parts are views into `bytes`, whose storage must outlive them. Image sizes of 100 and 40
// need 4 + 100 + 4 + 40 = 148 bytes; after a colour image, a file without a mask still needs a
// mask size of 0.
bool SplitAlphaImage(std::span<const uint8_t> bytes, AlphaImageParts& out, std::string& error) {
    out = AlphaImageParts{};
    if (!TakeSized(bytes, out.colour)) {
        error = "colour image size past the end";
        return false;
    }
    if (out.colour.empty()) return true;
    if (!TakeSized(bytes, out.mask)) {
        error = "mask image size past the end";
        return false;
    }
    return true;
}

bool cResourceAlphaTexture::Load() {
    cMemoryStream bytes;
    if (!GetSource().ReadAll(bytes) || bytes.GetSize() == 0) return false;
    AlphaImageParts parts;
    std::string error;
    if (!SplitAlphaImage(BytesOf(bytes), parts, error)) {
        LOG_ERROR("alpha_texture[%s]: %s", GetName().c_str(), error.c_str());
        Keep(std::make_unique<cTexture>());
        return false;
    }
    // Keeps the texture already held, as an empty colour image has nothing to replace it with.
    if (parts.colour.empty()) return true;
    Keep(std::make_unique<cTexture>(parts.colour, kFormatA8R8G8B8, true));
    if (GetTexture()->IsEmpty()) {
        LOG_ERROR("alpha_texture[%s] has no usable image", GetName().c_str());
        return true;
    }
    if (!parts.mask.empty()) {
        // The mask lives only for this merge. If it cannot be decoded its format code is 0, so
        // MergeAlpha returns false and the colour image keeps its own alpha.
        cTexture mask(parts.mask, kFormatA8R8G8B8, false);
        mask.MergeAlpha(*GetTexture());
    }
    return true;
}

void RegisterTextureResourceTypes() {
    cResourceManager* manager = cResourceManager::Instance();
    manager->RegisterType("texture", CreateResourceOf<cResourceTexture>);
    for (const char* extension : {"bmp", "jpg", "png", "dds", "tga"}) {
        manager->RegisterExtension(extension, "texture");
    }
    manager->RegisterType("alpha_texture", CreateResourceOf<cResourceAlphaTexture>);
    manager->RegisterExtension("aimg", "alpha_texture");
}

cTextureResource* GetTexture(const std::string& name) {
    return cResourceManager::Instance()->Find<cTextureResource>(name);
}
