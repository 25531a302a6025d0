/*
 * Fills a FontDescription from XML: the constructor resets the glyph table and line height and
 * binds a handler to each element name, then Parse sends the element's children through those
 * handlers. Each accepted symbol writes its glyph at its character code and may raise the line
 * height to its own.
 */
#include "graphics/text/font_parser.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "core/log.h"
#include "core/properties/property_value.h"

namespace {

constexpr int kInitialTableSize = 256;
constexpr int kLargestCode = 0xFFFF;

// Moves the cursor past the number it read, so repeated calls walk along "0 0 16 20". When strtol
// finds no number, the cursor stays put and the result is false.
bool ReadInt(const char*& cursor, int32_t& out) {
    char* end = nullptr;
    const long value = std::strtol(cursor, &end, 0);
    if (end == cursor) return false;
    out = static_cast<int32_t>(value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : value);
    cursor = end;
    return true;
}

}  // namespace

bool ParseGlyphRect(const std::string& text, Glyph& glyph) {
    const char* cursor = text.c_str();
    return ReadInt(cursor, glyph.x1) && ReadInt(cursor, glyph.y1) && ReadInt(cursor, glyph.x2) &&
           ReadInt(cursor, glyph.y2);
}

cFontParser::cFontParser(FontDescription& font, const std::string& fontName)
    : m_font(font), m_fontName(fontName) {
    m_font.glyphs.assign(kInitialTableSize, Glyph{});
    m_font.lineHeight = 0;
    m_handlers.SetHandler("texture", MakeDelegate(this, &cFontParser::OnTexture));
    m_handlers.SetHandler("symbol", MakeDelegate(this, &cFontParser::OnSymbol));
}

void cFontParser::Parse(cXmlNode* element) {
    m_handlers.DispatchSiblings(element->GetFirstChild());
}

void cFontParser::OnTexture(cXmlNode* element) {
    m_font.textureName = GetAttribute(*element, "name", "");
}

void cFontParser::OnSymbol(cXmlNode* element) {
    const cXmlNode* code = element->FindAttribute("char");
    const cXmlNode* rect = element->FindAttribute("rect");
    Glyph glyph;
    if (!code || !rect || !ParseGlyphRect(rect->value, glyph)) {
        LOG_WARNING("font %s: a symbol without a char code or a whole rect is skipped",
                    m_fontName.c_str());
        return;
    }
    const int index = StringToInt(code->value);
    if (index < 0 || index > kLargestCode) {
        LOG_WARNING("font %s: symbol code %s is outside 0..65535 and skipped", m_fontName.c_str(),
                    code->value.c_str());
        return;
    }
    glyph.left = StringToFloat(GetAttribute(*element, "left", "0"));
    glyph.right = StringToFloat(GetAttribute(*element, "right", "0"));
    // The table grows on demand: code 1046 makes it 1047 entries long. A repeated code overwrites
    // the earlier glyph.
    if (static_cast<size_t>(index) >= m_font.glyphs.size()) m_font.glyphs.resize(index + 1);
    m_font.glyphs[index] = glyph;
    // Subtracted in 64 bits because y2 = INT_MAX with y1 = -1 would overflow an int; the result is
    // capped at INT_MAX.
    const int64_t height = int64_t{glyph.y2} - glyph.y1;
    if (height > m_font.lineHeight) m_font.lineHeight = static_cast<int>(std::min<int64_t>(height, INT_MAX));
}
