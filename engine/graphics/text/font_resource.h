// Resource type "font": a texture with one rectangle per character code. Declared in resource
// lists (the declaring element carries the whole description) and stored in packs in a binary
// form of its own. The text renderer takes fonts by id; the registry by name is GetFont's.
// Threads: filled while resource lists are read or packs are loaded; read-only afterwards.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/files/stream.h"
#include "core/resources/resource.h"

class cTextureResource;
class cTexture;

// One character's rectangle in texture pixels (left, top, right, bottom) and the space added
// before and after it. All zeros: an empty character.
struct Glyph {
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float left = 0.0f, right = 0.0f;
    bool operator==(const Glyph&) const = default;
};
static_assert(sizeof(Glyph) == 24);

// Everything of a font but its texture.
struct FontDescription {
    std::string textureName;
    std::vector<Glyph> glyphs;  // indexed by character code
    int lineHeight = 0;
    int spaceWidth = 3;
    float scale = 1.0f;
    bool upper = false;
    bool operator==(const FontDescription&) const = default;
};

// The binary form. Reading checks every count against the bytes left: glyphs past the end are
// dropped (and logged under `name`), and the fields after them then keep their defaults, as do
// fields past the end. False when not even the texture name could be read.
void WriteFontDescription(cStream& out, const FontDescription& font);
bool ReadFontDescription(cStream& in, const std::string& name, FontDescription& font);

class cFontResource : public cTypedResource<cFontResource> {
public:
    static constexpr const char* kLookupWord = "font";

    cFontResource(const std::string& name, const ResourceSource& source);
    ~cFontResource() override;

    // Packed bytes, when there are any, replace the description; then the texture is taken up.
    // False without a texture name.
    bool Load() override;
    // Lets go of the texture; the description stays.
    bool Unload() override;
    void WriteData(cStream& out) override;
    void InitFromXml(cXmlNode* element) override;
    bool IsCompressible() override { return true; }
    const char* GetTypeName() override { return kLookupWord; }

    // The texture resource while loaded, else null.
    cTextureResource* GetTexture() const { return m_texture; }
    // Its texture when it has a usable one (a picture of at least one pixel), else null.
    const cTexture* GetUsableTexture() const;
    // The size of that texture's picture; 0 x 0 without one.
    int GetTextureWidth() const;
    int GetTextureHeight() const;
    const FontDescription& GetDescription() const { return m_font; }
    FontDescription& GetDescription() { return m_font; }
    // The glyph of a code; the empty glyph for a code the table does not hold.
    const Glyph& GetGlyph(uint32_t code) const;

private:
    cTextureResource* m_texture = nullptr;
    FontDescription m_font;
};

void RegisterFontResourceType();

// The font of that name with one more reference, loaded on its first; null (and reported as
// "font[name] not found") when there is none.
cFontResource* GetFont(const std::string& name);
