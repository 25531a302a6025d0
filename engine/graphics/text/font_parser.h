// Reads the children of a font's declaring element into its description: "texture" names the
// texture, each "symbol" gives one glyph. Other elements are ignored. A symbol without "char"
// or "rect", or with a code that UTF-16 text can never hold (below 0 or above 0xFFFF), is
// logged and skipped, so no code from the file sizes the table beyond 65536 entries.
#pragma once

#include <string>

#include "core/xml/xml_handler_map.h"
#include "graphics/text/font_resource.h"

class cFontParser {
public:
    // The table starts with 256 empty glyphs and the line height at 0.
    cFontParser(FontDescription& font, const std::string& fontName);

    void Parse(cXmlNode* element);

private:
    void OnTexture(cXmlNode* element);
    void OnSymbol(cXmlNode* element);

    FontDescription& m_font;
    std::string m_fontName;
    XmlHandlerMap m_handlers;
};

// "x1 y1 x2 y2", each number read as strtol with base 0 reads it ("0x10", "010" = 8). False
// unless all four are there.
bool ParseGlyphRect(const std::string& text, Glyph& glyph);
