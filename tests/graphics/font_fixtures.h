// Small fonts for the text tests: a glyph table built in code, a registered atlas texture of a
// chosen size, and the log lines written while a test runs.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "graphics/text/font_resource.h"
#include "graphics/texture_resource.h"
#include "support/temp_dir.h"

namespace font_fixtures {

// Letters a..z, each 8 pixels of ink with 1 before and after (an advance of 10), 16 high, in
// a row of a 256 x 256 atlas; space width 5.
FontDescription Letters(const std::string& textureName = "letters_atlas");

// A registered texture resource of a solid white picture of that size, and registered fonts
// on it; all are unregistered and deleted with the fixture, fonts first.
class Registry {
public:
    Registry();
    ~Registry();

    cTextureResource* AddTexture(const std::string& name, int width, int height);
    // A font from a description (as a resource list declares it, without packed bytes).
    cFontResource* AddFont(const std::string& name, const FontDescription& font);
    // A font read from packed bytes.
    cFontResource* AddPackedFont(const std::string& name, const std::string& bytes);

private:
    testing_support::TempDir m_dir;
    std::vector<std::unique_ptr<cResource>> m_textures;
    std::vector<std::unique_ptr<cResource>> m_fonts;
};

// The packed form of a description.
std::string Pack(const FontDescription& font);

// The log's one-line messages while it lives.
class LogLines {
public:
    LogLines();
    ~LogLines();
    static std::vector<std::string>& Lines();
    static size_t Count(const std::string& text);
};

}  // namespace font_fixtures
