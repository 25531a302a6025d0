/*
 * Opens a font through FreeType and hands out its colour bitmaps as images, each copied out on
 * first request and then served from a map. A failure while opening is kept as text and leaves the
 * face null, and picture requests then report that text. FreeType loads glyphs into one slot per
 * face, so a bitmap has to be copied before the next load overwrites it.
 */
#include "tools/emoji_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <cstdlib>
#include <cstring>

cEmojiFont::cEmojiFont(const std::string& path) : m_path(path) {
    if (FT_Init_FreeType(&m_library) != 0) {
        m_library = nullptr;
        m_error = "FreeType cannot start";
        return;
    }
    FT_Face face = nullptr;
    if (const FT_Error error = FT_New_Face(m_library, path.c_str(), 0, &face)) {
        m_error = "the colour emoji font " + path + " cannot be read (FreeType error " +
                  std::to_string(error) + "); the package fonts-noto-color-emoji installs it";
        // The library stays open here with no face; the destructor still releases it.
        return;
    }
    // The pictures are bitmaps of one size: that strike is the only one to select.
    if (!FT_HAS_COLOR(face) || face->num_fixed_sizes < 1 || FT_Select_Size(face, 0) != 0) {
        FT_Done_Face(face);
        m_error = path + " is not a colour bitmap font";
        return;
    }
    m_face = face;
}

cEmojiFont::~cEmojiFont() {
    // The face goes first, because closing the library also destroys the faces it still owns.
    if (m_face) FT_Done_Face(m_face);
    if (m_library) FT_Done_FreeType(m_library);
}

cEmojiFont& cEmojiFont::Default() {
    static cEmojiFont font(kDefaultPath);
    return font;
}

const Image* cEmojiFont::Picture(uint32_t codepoint, std::string& error) {
    if (!m_face) {
        error = m_error;
        return nullptr;
    }
    if (const auto found = m_pictures.find(codepoint); found != m_pictures.end()) {
        return &found->second;
    }
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(codepoint));
    // Glyph index 0 is the font's "missing" glyph; without this check its box would pass for a
    // picture.
    if (FT_Get_Char_Index(m_face, codepoint) == 0) {
        error = m_path + " has no picture for " + name;
        return nullptr;
    }
    if (FT_Load_Char(m_face, codepoint, FT_LOAD_COLOR) != 0) {
        error = m_path + ": the picture for " + std::string(name) + " does not load";
        return nullptr;
    }
    const FT_Bitmap& bitmap = m_face->glyph->bitmap;
    const int width = static_cast<int>(bitmap.width), height = static_cast<int>(bitmap.rows);
    const int pitch = std::abs(bitmap.pitch);
    // The copy below reads width * 4 bytes from each row, so a shorter pitch or another pixel
    // format has to be refused first.
    if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || width <= 0 || height <= 0 ||
        width > kMaxImageSide || height > kMaxImageSide || pitch < width * 4 || !bitmap.buffer) {
        error = m_path + ": the picture for " + std::string(name) + " is no colour bitmap";
        return nullptr;
    }
    Image image;
    image.width = width;
    image.height = height;
    image.bgra.resize(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        // A negative pitch stores the rows from the bottom up.
        const int row = bitmap.pitch < 0 ? height - 1 - y : y;
        std::memcpy(image.Pixel(0, y), bitmap.buffer + static_cast<size_t>(row) * pitch,
                    static_cast<size_t>(width) * 4);
    }
    // Map nodes do not move, so pointers handed out earlier stay valid as pictures are added,
    // until the font object is destroyed.
    return &m_pictures.emplace(codepoint, std::move(image)).first->second;
}
