// Texture resources: "texture" (an image file: bmp, jpg, png, dds, tga) and "alpha_texture"
// (an "aimg" file: a colour image and a grey mask that becomes its alpha). Both are looked up
// through one registry as cTextureResource.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "core/resources/resource.h"
#include "graphics/texture.h"

class cTextureResource : public cTypedResource<cTextureResource> {
public:
    static constexpr const char* kLookupWord = "itexture";

    using cTypedResource::cTypedResource;

    bool Unload() override;
    const char* GetTypeName() override { return "itexture"; }

    // The held texture: null until loaded, empty when the image could not be used.
    cTexture* GetTexture() const { return m_texture.get(); }

protected:
    void Keep(std::unique_ptr<cTexture> texture) { m_texture = std::move(texture); }

private:
    std::unique_ptr<cTexture> m_texture;
};

class cResourceTexture : public cTextureResource {
public:
    using cTextureResource::cTextureResource;
    bool Load() override;
    const char* GetTypeName() override { return "texture"; }
};

class cResourceAlphaTexture : public cTextureResource {
public:
    using cTextureResource::cTextureResource;
    bool Load() override;
    const char* GetTypeName() override { return "alpha_texture"; }
};

// The two images of an aimg file. False (with the reason) when a size runs past the end. An
// empty colour image ends the file: nothing after it is read.
struct AlphaImageParts {
    std::span<const uint8_t> colour, mask;
};
bool SplitAlphaImage(std::span<const uint8_t> bytes, AlphaImageParts& out, std::string& error);

// Registers "texture" with its five extensions and "alpha_texture" with "aimg".
void RegisterTextureResourceTypes();

// The texture resource of that name with one more reference, loaded on its first; null (and
// reported) when there is none.
cTextureResource* GetTexture(const std::string& name);
