// The colour emoji font that Debian's fonts-noto-color-emoji installs, read through FreeType
// while the sample game's data is built: the font holds one strike of bitmaps, a 136x128
// colour picture per codepoint, so the builder can draw a cup, a key or a face instead of a
// bare shape.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "graphics/image/image.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

class cEmojiFont {
public:
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

    // Opens the font file; when it cannot be read, IsOpen() is false and Error() says why.
    explicit cEmojiFont(const std::string& path);
    ~cEmojiFont();
    cEmojiFont(const cEmojiFont&) = delete;
    cEmojiFont& operator=(const cEmojiFont&) = delete;

    bool IsOpen() const { return m_face != nullptr; }
    const std::string& Error() const { return m_error; }

    // The picture of one codepoint, B, G, R, A with the colour premultiplied by the alpha, as
    // the font stores it; null with `error` set when the font is not open or has no picture
    // for it. Each picture is read once and kept.
    const Image* Picture(uint32_t codepoint, std::string& error);

    // The font at kDefaultPath, opened on first use and kept until the program ends.
    static cEmojiFont& Default();

private:
    FT_LibraryRec_* m_library = nullptr;
    FT_FaceRec_* m_face = nullptr;
    std::string m_path;
    std::string m_error;
    std::map<uint32_t, Image> m_pictures;
};
