/*
 * Keeps a font's description and one reference to its texture. The description comes from
 * InitFromXml or from packed bytes read in Load, which then looks the texture up by name; Unload
 * gives that reference back. The size getters go through GetUsableTexture, so a missing or empty
 * picture counts as 0 x 0.
 */
#include "graphics/text/font_resource.h"

#include <algorithm>
#include <climits>

#include "core/files/memory_stream.h"
#include "core/files/stream_io.h"
#include "core/log.h"
#include "core/properties/property_value.h"
#include "core/resources/resource_manager.h"
#include "graphics/text/font_parser.h"
#include "graphics/texture_resource.h"

namespace {

// Must equal sizeof(Glyph), since glyphs are written and read as raw memory.
constexpr int kGlyphBytes = 24;
// Lives as long as the program, so GetGlyph can return a reference to it.
const Glyph kEmptyGlyph{};

template <class T>
bool ReadValue(cStream& in, T& value) {
    return in.Read(&value, sizeof(T)) == static_cast<int>(sizeof(T));
}

int ClampToInt(uint32_t value) {
    return static_cast<int>(std::min<uint32_t>(value, INT_MAX));
}

}  // namespace

// The order of the fields is the format: ReadFontDescription takes them back in the same sequence,
// so both must change together.
void WriteFontDescription(cStream& out, const FontDescription& font) {
    WriteString(out, font.textureName);
    WriteUint32(out, static_cast<uint32_t>(font.lineHeight));
    WriteRecords(out, font.glyphs.data(), static_cast<uint32_t>(font.glyphs.size()), kGlyphBytes);
    WriteUint32(out, static_cast<uint32_t>(font.spaceWidth));
    out.Write(&font.scale, sizeof(float));
    const uint8_t upper = font.upper ? 1 : 0;
    out.Write(&upper, 1);
}

bool ReadFontDescription(cStream& in, const std::string& name, FontDescription& font) {
    // Cleared first, so fields the data does not reach hold defaults rather than values from an
    // earlier description.
    font = FontDescription{};
    if (!ReadString(in, font.textureName)) {
        LOG_WARNING("font %s: the packed data is damaged", name.c_str());
        return false;
    }
    uint32_t lineHeight = 0, count = 0;
    if (!ReadUint32(in, lineHeight) || !ReadUint32(in, count)) {
        LOG_WARNING("font %s: the packed data ends before its glyphs", name.c_str());
        return true;
    }
    font.lineHeight = ClampToInt(lineHeight);
    // Checked before the resize so that a damaged count cannot demand a huge table. With 100 bytes
    // left there is room for 100 / 24 = 4 glyphs, and a stored count of 10 is cut to 4.
    const uint32_t room = static_cast<uint32_t>(std::max(0, in.BytesLeft())) / kGlyphBytes;
    const bool cut = count > room;
    if (cut) {
        LOG_WARNING("font %s: %u glyphs stored but only %u fit in the data; the rest are dropped",
                    name.c_str(), count, room);
        count = room;
    }
    font.glyphs.resize(count);
    if (count > 0) in.Read(font.glyphs.data(), static_cast<int>(count) * kGlyphBytes);
    // After a cut count the bytes left are glyph remains, not the fields that follow.
    if (cut) return true;
    uint32_t space = 0;
    float scale = 0.0f;
    uint8_t upper = 0;
    // Stored into the font only when all three were read; a partial tail changes none of them.
    if (!ReadUint32(in, space) || !ReadValue(in, scale) || !ReadValue(in, upper)) {
        LOG_WARNING("font %s: the packed data ends after its glyphs", name.c_str());
        return true;
    }
    font.spaceWidth = ClampToInt(space);
    font.scale = scale;
    font.upper = upper != 0;
    return true;
}

cFontResource::cFontResource(const std::string& name, const ResourceSource& source)
    : cTypedResource<cFontResource>(name, source) {}

// Fonts are deleted with their group, when the texture they hold may be gone already, so the
// reference is not handed back.
cFontResource::~cFontResource() = default;

bool cFontResource::Load() {
    cMemoryStream bytes;
    // Without packed bytes the description from InitFromXml stands. The reader's result is not
    // needed, as the texture name is tested next.
    if (GetSource().ReadAll(bytes) && bytes.GetSize() > 0) {
        ReadFontDescription(bytes, GetName(), m_font);
    }
    if (m_font.textureName.empty()) {
        LOG_WARNING("font %s has no texture name", GetName().c_str());
        return false;
    }
    // A repeated Load keeps the reference already held, matching the single Release in Unload.
    if (m_texture) return true;
    // The :: is needed because the member GetTexture hides the free function. A null result still
    // counts as loaded.
    m_texture = ::GetTexture(m_font.textureName);
    return true;
}

bool cFontResource::Unload() {
    if (m_texture) m_texture->Release();
    // Cleared so that a second Unload does not release again.
    m_texture = nullptr;
    return true;
}

void cFontResource::WriteData(cStream& out) {
    WriteFontDescription(out, m_font);
}

void cFontResource::InitFromXml(cXmlNode* element) {
    m_font.spaceWidth = StringToInt(GetAttribute(*element, "space", "3"));
    m_font.scale = StringToFloat(GetAttribute(*element, "scale", "1.0"));
    m_font.upper = StringToBool(GetAttribute(*element, "upper", "false"));
    // The parser's constructor empties the glyphs and line height but leaves the three values set
    // above.
    cFontParser parser(m_font, GetName());
    parser.Parse(element);
}

const cTexture* cFontResource::GetUsableTexture() const {
    const cTexture* texture = m_texture ? m_texture->GetTexture() : nullptr;
    if (!texture || texture->IsEmpty()) return nullptr;
    const TextureRect& rect = texture->GetRect();
    return rect.right > rect.left && rect.bottom > rect.top ? texture : nullptr;
}

int cFontResource::GetTextureWidth() const {
    const cTexture* texture = GetUsableTexture();
    return texture ? texture->GetRect().right - texture->GetRect().left : 0;
}

int cFontResource::GetTextureHeight() const {
    const cTexture* texture = GetUsableTexture();
    return texture ? texture->GetRect().bottom - texture->GetRect().top : 0;
}

// The code is unsigned, so this one comparison covers the whole range, an empty table included.
const Glyph& cFontResource::GetGlyph(uint32_t code) const {
    return code < m_font.glyphs.size() ? m_font.glyphs[code] : kEmptyGlyph;
}

void RegisterFontResourceType() {
    cResourceManager::Instance()->RegisterType("font", CreateResourceOf<cFontResource>);
}

cFontResource* GetFont(const std::string& name) {
    return cResourceManager::Instance()->Find<cFontResource>(name);
}
